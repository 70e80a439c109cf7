// The trim's feature object: the union of two bodies less the cells its faces to remove bound
// (back with those its faces to keep bound); one body alone loses the lumps of its faces to
// remove. The trim operator is kept by the feature's operator manager and run again by the next
// build or preview while the operand bodies are the same.
#include <memory>

#include "ZOVDynBooleanTrim.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShape.h"
#include "ZOVITrim.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtOperationExt.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTrimOpMngmentResult.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

namespace {

const WhichScope kScope = 1;

// Cells of a face list, released when the list goes.
struct Cells {
  ZOVListPtrZOVCell list;
  ~Cells() {
    for (ZOVCell* c : list) c->Release();
  }
};

// The feature whose result an operand is (the result's producer), or the operand itself.
ZOVISpecObject_var ProducerOf(const ZOVISpecObject_var& iOperand) {
  ZOVISpecObject_var father = iOperand ? iOperand->GetFather() : ZOVISpecObject_var();
  return father ? father : iOperand;
}

}  // namespace

class ZOVPrtTrimExt : public ZOVPrtOperationExt {
  ZOVDeclareClass;

 public:
  ZOVPrtTrimExt() = default;
  ~ZOVPrtTrimExt() override { _preview = nullptr; }

  int Build() override { return TrimBuild(1); }
  int IsFastRunActivable() override {
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifUnionTrim) >= 10;
  }

  // --- ZOVITrim
  int BuildWithoutFaceLists() { return TrimBuild(0); }
  // The platform's attributes have no per-attribute mode: nothing to set.
  void SetFaceListsMode(int) {}
  void AddRemoveFace(ZOVISpecObject_var iFace) { Append(ZOVKeySetPym::GetKeyTrimRemoveFacesList(), iFace); }
  void AddKeepFace(ZOVISpecObject_var iFace) { Append(ZOVKeySetPym::GetKeyTrimKeepFacesList(), iFace); }
  void RemoveRemoveFace(ZOVISpecObject_var iFace) {
    RemoveFace(iFace, ZOVKeySetPym::GetKeyTrimRemoveFacesList(), ZOVKeySetPym::GetKeyTrimRemoveByAdjacentFacesList(),
               ZOVKeySetPym::GetKeyTrimAdjacentForRemoveFacesList());
  }
  void RemoveKeepFace(ZOVISpecObject_var iFace) {
    RemoveFace(iFace, ZOVKeySetPym::GetKeyTrimKeepFacesList(), ZOVKeySetPym::GetKeyTrimKeepByAdjacentFacesList(),
               ZOVKeySetPym::GetKeyTrimAdjacentForKeepFacesList());
  }
  void AddRemoveByAdjacentFaces(ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent) {
    Append(ZOVKeySetPym::GetKeyTrimRemoveByAdjacentFacesList(), iFace);
    Append(ZOVKeySetPym::GetKeyTrimAdjacentForRemoveFacesList(), iAdjacent);
  }
  void RemoveRemoveByAdjacentFaces(ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent) {
    Remove(ZOVKeySetPym::GetKeyTrimRemoveByAdjacentFacesList(), iFace);
    Remove(ZOVKeySetPym::GetKeyTrimAdjacentForRemoveFacesList(), iAdjacent);
  }
  void AddKeepByAdjacentFaces(ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent) {
    Append(ZOVKeySetPym::GetKeyTrimKeepByAdjacentFacesList(), iFace);
    Append(ZOVKeySetPym::GetKeyTrimAdjacentForKeepFacesList(), iAdjacent);
  }
  void RemoveKeepByAdjacentFaces(ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent) {
    Remove(ZOVKeySetPym::GetKeyTrimKeepByAdjacentFacesList(), iFace);
    Remove(ZOVKeySetPym::GetKeyTrimAdjacentForKeepFacesList(), iAdjacent);
  }

  // --- ZOVIPrtTrimPreviewManagement
  ZOVBody* GetPreviewBody() { return _preview; }
  void SetPreviewBody(ZOVBody* iBody) { _preview = iBody; }
  int ComputePreview();

 private:
  int TrimBuild(int iWithFaces);
  void CheckOperands(const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond);
  // The operator run is kept by the manager (deleted without one) unless it is the kept one.
  static void Keep(ZOVPrtOperatorManager* iManager, ZOVDynBooleanTrim* iOperator, ZOVDynBooleanTrim* iKept);
  // The trim operator kept by the manager when it was made on these bodies, else none.
  ZOVDynBooleanTrim* KeptOperator(ZOVPrtOperatorManager* iManager, ZOVBody* iFirst, ZOVBody* iSecond);
  // Runs the trim of the two bodies (the recomposition of the one present); ioOperator is the
  // operator to run again or, when null, receives the one made. Throws "PrtInp5" (0x20001) without
  // result unless iNoError.
  ZOVBody* TrimByFaces(int iWithFaces, ZOVDynBooleanTrim*& ioOperator, ZOVGeoFactory* iFactory, ZOVBody* iFirst,
                       ZOVBody* iSecond, ZOVTopData*& oTopData, int iNoError);
  // The two entries of TrimByFaces: with the face lists in use, and without them (no-error off).
  ZOVBody* TrimWithFaceLists(ZOVDynBooleanTrim*& ioOperator, ZOVGeoFactory* iFactory, ZOVBody* iFirst,
                             ZOVBody* iSecond, ZOVTopData*& oTopData, int iNoError) {
    return TrimByFaces(1, ioOperator, iFactory, iFirst, iSecond, oTopData, iNoError);
  }
  ZOVBody* TrimWithoutFaceLists(ZOVDynBooleanTrim*& ioOperator, ZOVGeoFactory* iFactory, ZOVBody* iFirst,
                                ZOVBody* iSecond, ZOVTopData*& oTopData) {
    return TrimByFaces(0, ioOperator, iFactory, iFirst, iSecond, oTopData, 0);
  }
  // Cells of a face list's references, in the operand they lie on.
  void ResolveTrimFaceCells(const char* iKind, const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond,
                        ZOVListPtrZOVCell& ioCells);
  // The faces of a face list's references, whatever body they lie on.
  void CollectTrimFaces(const char* iKind, ZOVListPtrZOVCell& ioFaces);
  // Cells of the pairs of a by-adjacent list; a broken face fails with "PrtInt3", naming it.
  void CollectAdjacentFacePairs(const char* iKind, ZOVListPtrZOVCell& ioA, ZOVListPtrZOVCell& ioB,
                                std::vector<int>& ioCounts);

  void Append(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    access->SetSpecObject(iKey, iFace, 0);
    ZOVIDescendants_var children(GetSpecObject().get());
    if (children && children->GetPosition(iFace) == 0) children->AddChild(iFace);
  }
  void Remove(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    access->RemoveValue(iKey, iFace);
    ZOVIDescendants_var children(GetSpecObject().get());
    if (children && children->GetPosition(iFace) > 0) children->RemoveChild(iFace);
  }
  void RemoveFace(const ZOVISpecObject_var& iFace, ZOVISpecAttrKey* iList, ZOVISpecAttrKey* iByAdjacent,
                  ZOVISpecAttrKey* iAdjacent) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    for (int i = 1; i <= access->GetListSize(iList); ++i)
      if (access->GetSpecObject(iList, i).get() == iFace.get()) {
        Remove(iList, iFace);
        return;
      }
    int n = access->GetListSize(iByAdjacent);
    if (n != access->GetListSize(iAdjacent)) return;
    for (int i = 1; i <= n; ++i)
      if (access->GetSpecObject(iByAdjacent, i).get() == iFace.get()) {
        ZOVISpecObject_var adjacent = access->GetSpecObject(iAdjacent, i);
        access->RemovePosition(iByAdjacent, i);
        access->RemovePosition(iAdjacent, i);
        ZOVIDescendants_var children(GetSpecObject().get());
        if (children) {
          if (children->GetPosition(iFace) > 0) children->RemoveChild(iFace);
          if (adjacent && children->GetPosition(adjacent) > 0) children->RemoveChild(adjacent);
        }
        return;
      }
  }

  // The last preview (held: it stays valid when the operator goes).
  ZOVBody_var _preview;
};

ZOVImplementClass(ZOVPrtTrimExt, DataExtension, ZOVBaseUnknown, "Trim");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtTrimExt);
ZOVImplementTIE(ZOVIBooleanOperation, ZOVPrtTrimExt);
ZOVImplementTIE(ZOVIPrtBooleanOperation, ZOVPrtTrimExt);
ZOVImplementTIE(ZOVIPrtTrimPreviewManagement, ZOVPrtTrimExt);
ZOVImplementTIE(ZOVIShape, ZOVPrtTrimExt);
ZOVImplementTIE(ZOVITrim, ZOVPrtTrimExt);

void ZOVPrtTrimExt::ResolveTrimFaceCells(const char* iKind, const ZOVISpecObject_var& iFirst,
                                     const ZOVISpecObject_var& iSecond, ZOVListPtrZOVCell& ioCells) {
  ZOVListValZOVISpecObject_var faces;
  GetTrimFaces(iKind, faces);
  faces = ZOVPrtDistinctElements(faces);  // a face listed again counts once
  ZOVISpecObject_var first = ProducerOf(iFirst), second = ProducerOf(iSecond);
  for (int i = 1; i <= faces.Size(); ++i) {
    ZOVIMfBRep_var brep(faces[i].get());
    if (!brep) continue;
    ZOVListPtrZOVCell onFirst, onSecond;
    bool inFirst = first && SUCCEEDED(brep->ListCells(first, onFirst)) && onFirst.Size();
    bool inSecond = second && SUCCEEDED(brep->ListCells(second, onSecond)) && onSecond.Size();
    bool takeFirst = inFirst && (!inSecond || brep->GetSelectingFeature().get() == first.get());
    ZOVListPtrZOVCell& taken = takeFirst ? onFirst : onSecond;
    for (ZOVCell* c : taken) ioCells.Append(c);
    ZOVListPtrZOVCell& other = takeFirst ? onSecond : onFirst;
    for (ZOVCell* c : other) c->Release();
  }
}

void ZOVPrtTrimExt::CollectTrimFaces(const char* iKind, ZOVListPtrZOVCell& ioFaces) {
  ZOVListValZOVISpecObject_var faces;
  GetTrimFaces(iKind, faces);
  faces = ZOVPrtDistinctElements(faces);  // a face listed again counts once
  for (int i = 1; i <= faces.Size(); ++i) {
    ZOVIMfBRep_var brep(faces[i].get());
    ZOVListPtrZOVCell cells;
    if (brep) brep->ListCells(NULL_var, cells);
    for (ZOVCell* c : cells) {
      if (c && c->GetDimension() == 2)
        ioFaces.Append(c);
      else if (c)
        c->Release();
    }
  }
}

void ZOVPrtTrimExt::CollectAdjacentFacePairs(const char* iKind, ZOVListPtrZOVCell& ioA, ZOVListPtrZOVCell& ioB,
                                             std::vector<int>& ioCounts) {
  bool remove = std::string(iKind) == PrtRemoveByAdjacentFaces;
  ZOVISpecAttrKey* byKey =
      remove ? ZOVKeySetPym::GetKeyTrimRemoveByAdjacentFacesList() : ZOVKeySetPym::GetKeyTrimKeepByAdjacentFacesList();
  ZOVISpecAttrKey* adjKey =
      remove ? ZOVKeySetPym::GetKeyTrimAdjacentForRemoveFacesList() : ZOVKeySetPym::GetKeyTrimAdjacentForKeepFacesList();
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !access->HasAttribute(byKey)) return;
  for (int i = 1; i <= access->GetListSize(byKey); ++i) {
    ZOVISpecObject_var face = access->GetSpecObject(byKey, i);
    ZOVISpecObject_var adjacent;
    if (i <= access->GetListSize(adjKey)) adjacent = access->GetSpecObject(adjKey, i);
    if (!face || !adjacent) continue;
    Cells a, b;
    ZOVIMfBRep_var braw(face.get()), aaw(adjacent.get());
    bool faceBroken = braw && FAILED(braw->ListCells(NULL_var, a.list));
    bool adjacentBroken = aaw && FAILED(aaw->ListCells(NULL_var, b.list));
    if (faceBroken || adjacentBroken) {
      ZOVMfErrUpdate* error = ZOVPrtNewUpdateErrorOfKey("PrtInt3");
      if (faceBroken) error->AddSickFeature(face);
      if (adjacentBroken) error->AddSickFeature(adjacent);
      ZOVPrtThrowUpdateError(GetSpecObject().get(), error);
    }
    int count = 0;
    for (ZOVCell* ca : a.list)
      for (ZOVCell* cb : b.list) {
        ca->AddRef();
        cb->AddRef();
        ioA.Append(ca);
        ioB.Append(cb);
        ++count;
      }
    if (count > 0) ioCounts.push_back(count);
  }
}

ZOVDynBooleanTrim* ZOVPrtTrimExt::KeptOperator(ZOVPrtOperatorManager* iManager, ZOVBody* iFirst, ZOVBody* iSecond) {
  auto* kept = iManager ? dynamic_cast<ZOVPrtTrimOpMngmentResult*>(iManager->GetReferenceResult()) : nullptr;
  ZOVDynBooleanTrim* op = kept ? kept->GetOperator() : nullptr;
  // An operator made on other bodies would give the trim of those: a new one is made.
  return op && op->GetFirstBody() == iFirst && op->GetSecondBody() == iSecond ? op : nullptr;
}

ZOVBody* ZOVPrtTrimExt::TrimByFaces(int iWithFaces, ZOVDynBooleanTrim*& ioOperator, ZOVGeoFactory* iFactory,
                                    ZOVBody* iFirst, ZOVBody* iSecond, ZOVTopData*& oTopData, int iNoError) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  run.AddModification(iFirst && iSecond ? ModifUnionTrim : ModifRemoveLump1, true);
  run.StoreConfiguration(spec);
  oTopData = ZOVPrtNewReportTopData(spec, run.config);
  ZOVBody* result = nullptr;
  ZOVISpecObject_var first = GetFirstOperand(), second = GetSecondOperand();
  if (iFirst && iSecond) {
    Cells remove, keep, removeA, removeB, keepA, keepB;
    std::vector<int> removeCounts, keepCounts;
    if (iWithFaces) {
      ResolveTrimFaceCells(PrtRemoveFaces, first, second, remove.list);
      CollectAdjacentFacePairs(PrtRemoveByAdjacentFaces, removeA.list, removeB.list, removeCounts);
      ResolveTrimFaceCells(PrtKeepFaces, first, second, keep.list);
      CollectAdjacentFacePairs(PrtKeepByAdjacentFaces, keepA.list, keepB.list, keepCounts);
    }
    bool made = !ioOperator;
    if (made) ioOperator = ZOVCreateDynBooleanTrim(iFactory, oTopData, iFirst, iSecond);
    if (!ioOperator) return nullptr;
    ioOperator->SetTopData(oTopData);
    ioOperator->SetFacesToRemove(remove.list);
    ioOperator->SetFacesToKeep(keep.list);
    ioOperator->SetRemovePairs(removeA.list, removeB.list, removeCounts);
    ioOperator->SetKeepPairs(keepA.list, keepB.list, keepCounts);
    try {
      ioOperator->Run();
    } catch (...) {
      if (made) {
        delete ioOperator;
        ioOperator = nullptr;
      }
      throw;
    }
    result = ioOperator->GetResult();
  } else if (iFirst || iSecond) {
    Cells remove, keep;
    if (iWithFaces) {
      CollectTrimFaces(PrtRemoveFaces, remove.list);
      CollectTrimFaces(PrtKeepFaces, keep.list);
    }
    std::unique_ptr<ZOVRecomposeShells> recompose(ZOVCreateRecomposeShells(iFactory, oTopData, iFirst ? iFirst : iSecond));
    if (recompose) {
      recompose->SetShellsToKeep(keep.list);
      recompose->SetShellsToRemove(remove.list);
      recompose->Run();
      result = recompose->GetResult();
    }
  }
  if (!result && !iNoError) ZOVThrow(ZOVPrtWithId(new ZOVPrtInputError("PrtInp5"), 0x20001));
  return result;
}

// A volume trim needs both operand features; two operands of one master are refused.
void ZOVPrtTrimExt::CheckOperands(const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond) {
  if (GetContext() == 4 && (!iFirst || !iSecond)) ZOVThrow(new ZOVPrtInputError("PrtInp13"));
  ZOVISpecObject_var firstMaster = MasterOf(iFirst), secondMaster = MasterOf(iSecond);
  if (firstMaster && firstMaster.get() == secondMaster.get()) ZOVThrow(new ZOVPrtInternalError("PrtBooleanInp23"));
}

int ZOVPrtTrimExt::TrimBuild(int iWithFaces) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIUpdateError_var updateError(spec.get());
  ZOVTopData* topData = nullptr;
  auto body = [&]() {
    ZOVGeoFactory* factory = GeometryFactory();
    ZOVBody_var firstBody = GetFirstOperandBody(), secondBody = GetSecondOperandBody();
    ZOVISpecObject_var first = GetFirstOperand(), second = GetSecondOperand();
    CheckOperands(first, second);
    if (!firstBody && !secondBody) ZOVThrow(ZOVPrtWithId(new ZOVPrtInputError("PrtInp8"), 0x20001));
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    for (const ZOVISpecObject_var& o : {first, second})
      if (o) {
        objects.Append(ZOVBaseUnknown_var(o.get()));
        keys.Append(MfKeyNone);
      }
    try {
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kScope, 1);
    } catch (ZOVError* e) {
      e->Flush();
      ZOVThrow(new ZOVPrtInputError("PrtInp8"));
    }

    // The operator kept by the feature's operator manager (made on first use).
    ZOVIPrtManageFeatBuild_var build(spec.get());
    ZOVPrtOperatorManager* manager = build ? build->GetOperatorManager() : nullptr;
    if (build && !manager) {
      manager = new ZOVPrtOperatorManager(spec);
      build->SetOperatorManager(manager);
    }
    ZOVDynBooleanTrim* kept = KeptOperator(manager, firstBody, secondBody);
    ZOVDynBooleanTrim* op = kept;
    ZOVBody* result = iWithFaces ? TrimWithFaceLists(op, factory, firstBody, secondBody, topData, 0)
                                  : TrimWithoutFaceLists(op, factory, firstBody, secondBody, topData);
    Keep(manager, op, kept);
    DeleteTopoBody(spec, updateError ? updateError->GetUpdateError() : nullptr, nullptr);
    if (!result) ZOVThrow(new ZOVPrtInternalError("PrtInp5"));
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, kScope, topData);
  };
  // The conversion of an error throws: what the build holds is released before.
  ZOVPrtContextualBuild::Frame frame;
  frame.debugReports = false;
  frame.printHistory = true;
  frame.release = [&]() {
    delete topData;
    topData = nullptr;
    _preview = nullptr;
  };
  int code = ZOVPrtContextualBuild::Run(this, spec, {1}, body, [](ZOVError* e) { return e; }, frame);
  delete topData;
  return code;
}

void ZOVPrtTrimExt::Keep(ZOVPrtOperatorManager* iManager, ZOVDynBooleanTrim* iOperator, ZOVDynBooleanTrim* iKept) {
  if (!iManager)
    delete iOperator;
  else if (iOperator && iOperator != iKept)
    iManager->SetReference(nullptr, new ZOVPrtTrimOpMngmentResult(iOperator));
}

int ZOVPrtTrimExt::ComputePreview() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVTopData* topData = nullptr;
  try {
    ZOVBody_var firstBody = GetFirstOperandBody(), secondBody = GetSecondOperandBody();
    CheckOperands(GetFirstOperand(), GetSecondOperand());
    if (!firstBody && !secondBody) ZOVThrow(ZOVPrtWithId(new ZOVPrtInputError("PrtInp8"), 0x20001));
    ZOVIPrtManageFeatBuild_var build(spec.get());
    ZOVPrtOperatorManager* manager = build ? build->GetOperatorManager() : nullptr;
    ZOVDynBooleanTrim* kept = KeptOperator(manager, firstBody, secondBody);
    ZOVDynBooleanTrim* op = kept;
    ZOVBody* result = TrimWithFaceLists(op, GeometryFactory(), firstBody, secondBody, topData, 0);
    if (op && ZOVPrtSwitch(ZOVSwitch_prt_uniontrim) == 1) _preview = result;
    Keep(manager, op, kept);
    delete topData;
  } catch (ZOVError* e) {
    delete topData;
    _preview = nullptr;
    e->PrintHistory();
    ZOVIUpdateError_var updateError(spec.get());
    DeleteTopoBody(spec, updateError ? updateError->GetUpdateError() : nullptr, e);
    return __CatchPrtError_Free_Leak(spec, e);
  }
  return 0;
}
