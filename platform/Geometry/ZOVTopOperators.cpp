// Operator base, errors, journals from the modeller's history, and the operators that do not sweep:
// boolean, transformation, assembly, copy, wire, mass properties, exchange.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <sstream>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_Report.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <OSD_Exception_CTRL_BREAK.hxx>
#include <TopoDS_FrozenShape.hxx>
#include <TopoDS_LockedShape.hxx>
#include <TopoDS_UnCompatibleShapes.hxx>
#include <StlAPI_Writer.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_GTrsf.hxx>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include "ZOVBooleanCheck.h"
#include "ZOVBooleanRaise.h"
#include "ZOVDynBoolean.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVDynTransformation.h"
#include "ZOVGeoExport.h"
#include "ZOVMsgCatalog.h"
#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

// --- errors ---

ZOVRoxDiagnosis::ZOVRoxDiagnosis(const char* iName) : _name(iName ? iName : "") {}

namespace {
// The catalogue key is the part of the name before "_ERR_": a name like "Wire_ERR_3" gives "Wire",
// so names that differ just in their suffix share one message. A name without that mark is its own
// key.
std::string DiagnosisKey(const std::string& iName) {
  const size_t at = iName.find("_ERR_");
  return at == std::string::npos ? iName : iName.substr(0, at);
}
}  // namespace

ZOVUnicodeString ZOVRoxDiagnosis::GetNLSDiagnostic() const {
  return ZOVMsgCatalog::BuildMessage("ZOVTopologicalOperators", DiagnosisKey(_name).c_str(), {}, "");
}

// The advice lies in the same catalogue as the diagnostic, under the same key with ".Advice"
// added, so "Wire_ERR_3" looks up "Wire.Advice".
ZOVUnicodeString ZOVRoxDiagnosis::GetNLSAdvice() const {
  return ZOVMsgCatalog::BuildMessage("ZOVTopologicalOperators", (DiagnosisKey(_name) + ".Advice").c_str(), {}, "");
}

// Gives back the references that AddLocation and SetLocation took. Whatever enters _where must
// carry one, or this releases an object too often.
ZOVRoxDiagnosis::~ZOVRoxDiagnosis() {
  for (ZOVGeometry* g : _where) g->Release();
}

// The diagnosis keeps its own reference, so the located object outlives a caller that lets go of
// it while the error travels up. Null is ignored.
void ZOVRoxDiagnosis::AddLocation(ZOVGeometry* iObject) {
  if (!iObject) return;
  iObject->AddRef();
  _where.Append(iObject);
}

// Appends the located objects that are bodies, in the order they were added. oBodies is not
// emptied first, and no reference is added here for the caller.
void ZOVRoxDiagnosis::GetLocation(ZOVListPtrZOVBody& oBodies) const {
  for (ZOVGeometry* g : _where)
    if (ZOVBody* b = dynamic_cast<ZOVBody*>(g)) oBodies.Append(b);
}

// Replaces the bodies among the locations and leaves cells and other geometry in place. The kept
// objects come first afterwards, then the new bodies.
void ZOVRoxDiagnosis::SetLocation(const ZOVListPtrZOVBody& iBodies) {
  // The new references are taken before the old ones are released: a body present in both lists
  // would otherwise drop to zero references and be destroyed in between.
  for (ZOVBody* b : iBodies)
    if (b) b->AddRef();
  ZOVListPtrZOVGeometry kept;
  for (ZOVGeometry* g : _where) {
    // A kept object moves to the new list with the reference it already has, so its count is not
    // touched.
    if (dynamic_cast<ZOVBody*>(g))
      g->Release();
    else
      kept.Append(g);
  }
  _where = kept;
  for (ZOVBody* b : iBodies)
    if (b) _where.Append(b);
}

void ZOVRoxDiagnosis::GetLocation(ZOVListPtrZOVCell& oCells) const {
  for (ZOVGeometry* g : _where)
    if (ZOVCell* c = dynamic_cast<ZOVCell*>(g)) oCells.Append(c);
}

// Every operator error reads its text from the one operators' catalogue. With a null iDiagnosis
// the error starts without a diagnosis, and so without the error name that AddDiagnosis would set.
ZOVOperatorError::ZOVOperatorError(long iId, const char* iMsgKey, const char* iDiagnosis)
    : ZOVError(iMsgKey, "ZOVTopologicalOperators", iId) {
  if (iDiagnosis) AddDiagnosis(new ZOVRoxDiagnosis(iDiagnosis));
}

// Diagnoses are plain owned pointers, deleted with the error. A caller must not keep one beyond
// the error's life.
ZOVOperatorError::~ZOVOperatorError() {
  for (ZOVRoxDiagnosis* d : _diagnoses) delete d;
}

// Ownership passes to the error. The pointer is returned so that a caller can go on to set
// locations on it.
ZOVRoxDiagnosis* ZOVOperatorError::AddDiagnosis(ZOVRoxDiagnosis* iDiagnosis) {
  if (!iDiagnosis) return nullptr;
  // The first diagnosis names the error; later ones add detail and leave the name as it is.
  if (_diagnoses.Size() == 0) SetErrorName(iDiagnosis->GetName());
  _diagnoses.Append(iDiagnosis);
  return iDiagnosis;
}

// A null parameter is skipped, not replaced by an empty text, so the message's parameters close
// up: with iParam1 null, iParam2 becomes the first one.
ZOVTopOpInError* ZOVNewTopOpInError(const ZOVTopErrorCode& iCode, const char* iParam1, const char* iParam2) {
  ZOVTopOpInError* e = new ZOVTopOpInError(iCode.id, iCode.key, iCode.diagnosis);
  if (iParam1) e->AddNLSParameter(iParam1);
  if (iParam2) e->AddNLSParameter(iParam2);
  return e;
}

// Internal errors carry one parameter in every case, empty when the text is null, because the
// message of a caught modeller exception may be null.
ZOVTopOpIntError* ZOVNewTopOpIntError(const ZOVTopErrorCode& iCode, const char* iParam1) {
  ZOVTopOpIntError* e = new ZOVTopOpIntError(iCode.id, iCode.key, iCode.diagnosis);
  e->AddNLSParameter(iParam1 ? iParam1 : "");
  return e;
}

ZOVTopObInError* ZOVNewTopObInError(const ZOVTopErrorCode& iCode, const char* iParam1) {
  ZOVTopObInError* e = new ZOVTopObInError(iCode.id, iCode.key, iCode.diagnosis);
  if (iParam1) e->AddNLSParameter(iParam1);
  return e;
}

ZOVTopObjInternalError* ZOVNewTopObjInternalError(const ZOVTopErrorCode& iCode, const char* iParam1) {
  ZOVTopObjInternalError* e = new ZOVTopObjInternalError(iCode.id, iCode.key, iCode.diagnosis);
  e->AddNLSParameter(iParam1 ? iParam1 : "");
  return e;
}

// Uses the geometric modeller's catalogue instead of the operators' one, and sets the error name
// directly since it has no diagnosis to take it from.
ZOVRoxInputError::ZOVRoxInputError(long iId, const char* iMsgKey, const char* iName)
    : ZOVError(iMsgKey, "ZOVGeometricModeler", iId) {
  SetErrorName(iName);
}

ZOVRoxInputError* ZOVNewRoxInputError(const ZOVTopErrorCode& iCode) {
  return new ZOVRoxInputError(iCode.id, iCode.key, iCode.diagnosis);
}

namespace {
// Shared by all operators and atomic, so another thread can raise it while an operator runs. Run
// reads it but does not clear it: until ZOVSetOperatorInterrupt(false) is called, each later Run
// is refused as well.
std::atomic<bool> gInterrupt{false};
[[noreturn]] void ThrowInterrupted() { ZOVThrow(ZOVNewRoxInputError(ZOVTopErrors::InterruptedOperator)); }
}  // namespace

void ZOVSetOperatorInterrupt(bool iInterrupt) { gInterrupt = iInterrupt; }
bool ZOVIsOperatorInterrupted() { return gInterrupt; }

// --- operator base ---

ZOVTopOperator::ZOVTopOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData) : _factory(iFactory), _topData(iTopData) {}

ZOVTopOperator::~ZOVTopOperator() { RemoveAllWarning(); }

// Takes over the caller's reference: there is no AddRef here, yet RemoveAllWarning releases each
// warning. The caller must not release it again.
void ZOVTopOperator::AddWarning(ZOVOperatorError* iWarning) {
  if (iWarning) _warnings.Append(iWarning);
}

void ZOVTopOperator::RemoveAllWarning() {
  for (ZOVOperatorError* w : _warnings) w->Release();
  _warnings.RemoveAll();
}

ZOVSoftwareConfiguration* ZOVTopOperator::GetSoftwareConfiguration() const {
  return _topData ? _topData->GetSoftwareConfiguration() : nullptr;
}

ZOVRoxJournalList* ZOVTopOperator::GetJournal() const { return _topData ? _topData->GetJournal() : nullptr; }

// A text is noted once, however often the operator meets the same unhonoured request.
void ZOVTopOperator::RecordUnhonoured(const ZOVUnicodeString& iText) {
  if (!_unhonoured.Locate(iText)) _unhonoured.Append(iText);
}

// Runs an operator for callers that want a body or null and no exception. A ZOVError is flushed
// and gives null, as does a null operator.
ZOVBody* ZOVRunForHeldResult(ZOVTopOperator* iOperator) {
  if (!iOperator) return nullptr;
  ZOVBody* body = nullptr;
  ZOVTry {
    iOperator->Run();
    body = iOperator->GetResult();
  }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  // Gives the caller a reference of its own, so the body can be kept after the operator is gone.
  // The caller must release it.
  if (body) body->AddRef();
  return body;
}

// Wraps RunOperator so that modeller exceptions leave as ZOVError. State from an earlier run is
// cleared first, which makes a second Run start afresh and keeps an old result from being taken
// for the new one.
int ZOVTopOperator::Run() {
  SetResult(nullptr);
  RemoveAllWarning();
  _ran = false;
  if (gInterrupt) ThrowInterrupted();
  try {
    RunOperator();
  } catch (ZOVError*) {
    // RunOperator may have set a result before it failed, for instance while writing the journal.
    // It is dropped so that a failed run leaves none behind.
    SetResult(nullptr);
    throw;
  } catch (const OSD_Exception_CTRL_BREAK&) {
    // A break is treated like the interrupt flag. This handler and the three shape handlers below
    // must stay ahead of Standard_Failure, their base class, which would otherwise catch them and
    // report a plain modeller failure.
    SetResult(nullptr);
    ThrowInterrupted();
  } catch (const TopoDS_FrozenShape& f) {
    SetResult(nullptr);
    ZOVThrow(ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken, f.GetMessageString()));
  } catch (const TopoDS_LockedShape& f) {
    SetResult(nullptr);
    ZOVThrow(ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken, f.GetMessageString()));
  } catch (const TopoDS_UnCompatibleShapes& f) {
    SetResult(nullptr);
    ZOVThrow(ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken, f.GetMessageString()));
  } catch (const Standard_Failure& f) {
    SetResult(nullptr);
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  } catch (const std::bad_alloc&) {
    // Running out of memory is passed on as it is, since building a ZOVError would need memory
    // too. It must precede std::exception, its base.
    throw;
  } catch (const std::exception& x) {
    SetResult(nullptr);
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, x.what()));
  }
  // Stopped while it ran: its result is dropped.
  if (gInterrupt) {
    SetResult(nullptr);
    ThrowInterrupted();
  }
  // Set last, so that _ran is true just for a run that went through without an exception or
  // interrupt.
  _ran = true;
  return 0;
}

// --- history ---

namespace {
// IsSame ignores orientation, so a face and its reversed twin count as the same source. The info
// and the created flag must match too: one source can be recorded both as modified and as a
// construction cell.
bool SameOrigin(const ZOVOccHistory::Origin& a, const ZOVOccHistory::Origin& b) {
  return a.info == b.info && a.created == b.created && a.source.IsSame(b.source);
}
// Adds the origins not yet present and keeps the order in which they were met. The search is
// linear, which suits the short lists a cell has.
void Merge(std::vector<ZOVOccHistory::Origin>& into, const std::vector<ZOVOccHistory::Origin>& from) {
  for (const auto& o : from) {
    bool found = false;
    for (const auto& x : into)
      if (SameOrigin(x, o)) {
        found = true;
        break;
      }
    if (!found) into.push_back(o);
  }
}
// Indexed by cell dimension: 0 vertex, 1 edge, 2 face, 3 solid. Wires and shells are not cells and
// have no entry.
const TopAbs_ShapeEnum kCellTypes[4] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};
}  // namespace

void ZOVOccHistory::Add(const TopoDS_Shape& iNew, const TopoDS_Shape& iSource, int iInfo, bool iCreated) {
  if (iNew.IsNull() || iSource.IsNull()) return;
  Origin o;
  o.source = iSource;
  o.info = iInfo;
  o.created = iCreated;
  Add(iNew, std::vector<Origin>{o});
}

// The map compares shapes with IsSame, so orientation does not split entries. Repeated calls for
// one shape merge their origins. An empty origin list still binds the shape, after which Find
// returns an empty list instead of null.
void ZOVOccHistory::Add(const TopoDS_Shape& iNew, const std::vector<Origin>& iOrigins) {
  if (iNew.IsNull()) return;
  std::vector<Origin>* v = _map.ChangeSeek(iNew);
  if (!v) v = _map.Bound(iNew, std::vector<Origin>());
  Merge(*v, iOrigins);
}

// Carries the history across one more modelling operation. The origins recorded so far move from
// each shape to its images in iResult, so after several steps a final cell still points back to
// the very first sources.
void ZOVOccHistory::Step(const TopoDS_Shape& iResult,
                         const std::function<void(const TopoDS_Shape&, TopTools_ListOfShape&)>& iImages) {
  TopTools_IndexedMapOfShape inResult;
  TopExp::MapShapes(iResult, inResult);
  // A new map is filled instead of changing the old one in place, because an image may itself be a
  // key still to be visited, and several keys may merge into one image.
  NCollection_DataMap<TopoDS_Shape, std::vector<Origin>, TopTools_ShapeMapHasher> next;
  for (NCollection_DataMap<TopoDS_Shape, std::vector<Origin>, TopTools_ShapeMapHasher>::Iterator it(_map); it.More(); it.Next()) {
    TopTools_ListOfShape images;
    iImages(it.Key(), images);
    auto put = [&](const TopoDS_Shape& s) {
      // Images that did not survive into the result are dropped here, together with their origins.
      if (!inResult.Contains(s)) return;
      std::vector<Origin>* v = next.ChangeSeek(s);
      if (!v) v = next.Bound(s, std::vector<Origin>());
      Merge(*v, it.Value());
    };
    // The modeller gives no image both for a shape it left alone and for one it removed. Putting
    // the shape itself settles it: an untouched one is found in the result and kept, a removed one
    // is not and falls out.
    if (images.IsEmpty())
      put(it.Key());
    else
      for (TopTools_ListIteratorOfListOfShape im(images); im.More(); im.Next()) put(im.Value());
  }
  _map.Exchange(next);
}

// Gives the fallback origins to result cells that have no record yet; recorded cells keep what
// they have. It has to run after the Step and Add calls, or it would bind cells that those would
// have described better.
void ZOVOccHistory::AddMissing(const TopoDS_Shape& iResult, const std::vector<Origin>& iOrigins) {
  if (iOrigins.empty()) return;
  for (TopAbs_ShapeEnum t : kCellTypes) {
    TopTools_IndexedMapOfShape m;
    TopExp::MapShapes(iResult, t, m);
    for (int i = 1; i <= m.Extent(); ++i)
      if (!_map.IsBound(m(i))) Add(m(i), iOrigins);
  }
}

// Null means nothing was recorded for the shape. The pointer goes into the map and does not hold
// across a later Add or Step.
const std::vector<ZOVOccHistory::Origin>* ZOVOccHistory::Find(const TopoDS_Shape& iShape) const { return _map.Seek(iShape); }

// A face whose entry exists but is empty counts as recorded and is not returned.
std::vector<TopoDS_Shape> ZOVOccHistory::FacesWithoutOrigins(const TopoDS_Shape& iResult) const {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(iResult, TopAbs_FACE, faces);
  std::vector<TopoDS_Shape> made;
  for (int i = 1; i <= faces.Extent(); ++i)
    if (!Find(faces(i))) made.push_back(faces(i));
  return made;
}

namespace {
// The first input that has the shape wins, so a cell shared by two inputs is attributed to the
// earlier one.
ZOVCell* FindInputCell(const ZOVListPtrZOVBody& iInputs, const TopoDS_Shape& s) {
  for (ZOVBody* b : iInputs)
    if (ZOVCell* c = ZOVOccFindCell(b, s)) return c;
  return nullptr;
}
}  // namespace

// Turns the recorded origins into journal items. Creations are reported while the result cells are
// walked; modifications wait until the end, since the images of one input cell can be spread over
// many result cells.
void ZOVOccWriteJournal(ZOVRoxJournalList* iJournal, ZOVBody* iResult, const ZOVListPtrZOVBody& iInputs,
                        ZOVOccHistory& iHistory) {
  if (!iJournal || !iResult) return;
  // Modifications are gathered per input cell, in the order met.
  std::vector<std::pair<ZOVCell*, ZOVListPtrZOVGeometry>> modified;
  for (int dim = 0; dim <= 3; ++dim) {
    int n = iResult->GetNbCells(dim);
    for (int i = 1; i <= n; ++i) {
      ZOVCell* cell = iResult->GetCell(dim, i);
      // A result cell without a record is passed over: nothing is said about it in the journal.
      const std::vector<ZOVOccHistory::Origin>* origins = iHistory.Find(ZOVOccShape(cell));
      if (!origins) continue;
      // A cell gets one creation item per distinct info, with every construction cell of that info
      // gathered in it. Two created origins with info 1 and one with info 2 give two items.
      std::vector<int> infos;
      for (const auto& o : *origins)
        if (o.created && std::find(infos.begin(), infos.end(), o.info) == infos.end()) infos.push_back(o.info);
      for (int info : infos) {
        ZOVListPtrZOVGeometry construction;
        for (const auto& o : *origins)
          if (o.created && o.info == info)
            if (ZOVCell* src = FindInputCell(iInputs, o.source))
              if (!construction.Locate(src)) construction.Append(src);
        // The item is written even when no construction cell was found in the inputs, so the new
        // cell is still announced. Info 0 stands for no info object.
        iJournal->ReportCreation(construction, cell, info ? new ZOVRoxJournalInfo(info) : nullptr);
      }
      for (const auto& o : *origins) {
        // A cell whose source is itself came through unchanged, which the journal leaves unsaid.
        if (o.created || o.source.IsSame(ZOVOccShape(cell))) continue;
        ZOVCell* src = FindInputCell(iInputs, o.source);
        if (!src) continue;
        // Searched in a vector, not a map keyed by pointer, so that the order of the items follows
        // the result's cells and not memory addresses.
        auto it = std::find_if(modified.begin(), modified.end(), [&](const auto& m) { return m.first == src; });
        if (it == modified.end()) {
          modified.emplace_back(src, ZOVListPtrZOVGeometry());
          it = modified.end() - 1;
        }
        if (!it->second.Locate(cell)) it->second.Append(cell);
      }
    }
  }
  // One item per input cell: a face split into two gives a single modification listing both
  // halves.
  for (auto& m : modified) iJournal->ReportModification(m.first, m.second);
}

// --- dynamic boolean ---

namespace {
// Flattens the modeller's report into one line so it can serve as an error parameter. A null
// report and an empty one both give "no report".
std::string ErrorsOf(Message_Report* r) {
  std::ostringstream s;
  if (r) r->Dump(s);
  std::string t = s.str();
  for (char& c : t)
    if (c == '\n') c = ' ';
  return t.empty() ? "no report" : t;
}

// A compound can be non-null and still hold nothing, which is what a boolean of disjoint inputs
// may return. Looking for a vertex tells the two apart and stops at the first one found.
bool HasContent(const TopoDS_Shape& s) {
  if (s.IsNull()) return false;
  TopExp_Explorer ex(s, TopAbs_VERTEX);
  return ex.More();
}

// The solids of a solid or of nested compounds of solids; false when anything else is met.
bool CollectSolids(const TopoDS_Shape& s, std::vector<TopoDS_Shape>& oSolids) {
  // On false, oSolids may already hold part of the solids, so the caller must not use it.
  if (s.ShapeType() == TopAbs_SOLID) {
    oSolids.push_back(s);
    return true;
  }
  if (s.ShapeType() != TopAbs_COMPOUND) return false;
  for (TopoDS_Iterator it(s); it.More(); it.Next())
    if (!CollectSolids(it.Value(), oSolids)) return false;
  return true;
}

// The union of sound solids whose boxes lie apart (by more than the gap) is the compound of them
// all, each kept as it is: what the general fuse gives for such operands, without intersecting
// every face of the growing body with each new tool. Null when the operands do not qualify. The
// body's solids come first, then the tools' (oTools).
TopoDS_Shape UnionOfApartSolids(ZOVGeoFactory* iFactory, const ZOVBody* iBody, const TopTools_ListOfShape& iTools,
                                double iGap, std::vector<TopoDS_Shape>& oTools) {
  std::vector<TopoDS_Shape> body;
  // Refilled on each call. It can be partly or wholly filled even when null is returned, so the
  // caller reads it just when a shape comes back.
  oTools.clear();
  if (!CollectSolids(ZOVOccShape(iBody), body)) return TopoDS_Shape();
  for (TopTools_ListIteratorOfListOfShape it(iTools); it.More(); it.Next())
    if (!CollectSolids(it.Value(), oTools)) return TopoDS_Shape();
  if (oTools.empty()) return TopoDS_Shape();
  std::vector<Bnd_Box> toolBoxes;
  for (const TopoDS_Shape& t : oTools) {
    Bnd_Box b = ZOVOccSolidBox(iFactory, t);
    if (b.IsVoid()) return TopoDS_Shape();
    // The tools' boxes are widened and the body's are tested as they are, so the gap counts once
    // between a body solid and a tool. With a gap of 0.1, boxes 0.05 apart still meet and the
    // shortcut is declined.
    b.Enlarge(iGap);
    toolBoxes.push_back(b);
  }
  // The tools must lie apart from each other as well, since two overlapping tools would have to be
  // fused even if neither touches the body.
  if (!ZOVOccBoxesApart(toolBoxes)) return TopoDS_Shape();
  // A void box says nothing about where its solid lies, so it disqualifies the shortcut just as an
  // overlap does.
  for (const Bnd_Box& b : ZOVOccBodySolidBoxes(iBody)) {
    if (b.IsVoid()) return TopoDS_Shape();
    for (const Bnd_Box& t : toolBoxes)
      if (!t.IsOut(b)) return TopoDS_Shape();
  }
  BRep_Builder builder;
  TopoDS_Compound c;
  builder.MakeCompound(c);
  // Body first, then tools: the caller builds the result as an extension of the body's cells
  // followed by oTools, and relies on this order.
  for (const TopoDS_Shape& s : body) builder.Add(c, s);
  for (const TopoDS_Shape& t : oTools) {
    ZOVOccStorePlanePCurves(t);
    builder.Add(c, t);
  }
  return c;
}
}  // namespace

// Null tools are dropped here. If none remains, RunOperator reports a null input.
ZOVDynBoolean::ZOVDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                             const ZOVListPtrZOVBody& iTools)
    : ZOVTopOperator(iFactory, iTopData), _type(iType), _body(iBody) {
  for (ZOVBody* t : iTools)
    if (t) _tools.Append(t);
}

ZOVDynBoolean::~ZOVDynBoolean() = default;

namespace {
// Test hooks and counters shared by all booleans of the process. Each forced failure or missing
// result is used up by one run.
int g_booleanTestFailures = 0;
ZOVTopErrorCode g_booleanTestCode = ZOVTopErrors::MixPolyExactInputs;
long g_booleanRuns = 0;
int g_booleanTestNoResults = 0;
}  // namespace

// The next iRuns booleans end without an error and without a result; zero or less switches the
// hook off.
void ZOVDynBoolean::SetTestNoResults(int iRuns) { g_booleanTestNoResults = iRuns > 0 ? iRuns : 0; }

// The next iRuns booleans throw iCode before looking at their inputs; zero or less switches the
// hook off.
void ZOVDynBoolean::SetTestFailures(int iRuns, const ZOVTopErrorCode& iCode) {
  g_booleanTestFailures = iRuns > 0 ? iRuns : 0;
  g_booleanTestCode = iCode;
}

long ZOVDynBoolean::GetRunCount() { return g_booleanRuns; }
long ZOVDynBoolean::GetRefusalCount() { return ZOVOccBooleanRefusals(); }

namespace {
// Deferral needs both the switch, on by default, and at least one open scope. Scopes are counted
// so that they can nest.
int g_deferral = 1;
int g_deferralScopes = 0;
}  // namespace

void ZOVDynBoolean::SetDeferral(int iOn) { g_deferral = iOn ? 1 : 0; }
int ZOVDynBoolean::GetDeferral() { return g_deferral; }
void ZOVDynBoolean::EnterDeferralScope() { ++g_deferralScopes; }
// An unmatched call at zero is ignored; a negative count would read as an open scope in Defers.
void ZOVDynBoolean::LeaveDeferralScope() {
  if (g_deferralScopes > 0) --g_deferralScopes;
}

// For a deferred result the answer is known once the boolean has been computed, so asking forces
// the computation. Otherwise the value found by RunOperator is returned.
int ZOVDynBoolean::IsResultInvariant() const {
  if (!_deferred) return _invariant ? 1 : 0;
  ZOVOccMakeDeferred(_deferred->Self());
  return _deferred->IsInvariant() ? 1 : 0;
}

// Deferral covers a union or removal with exactly one tool, no target and no simplification. The
// journal must be one whose cells are named when made, and still empty: the deferred items are
// added later and would otherwise mix with those already there.
bool ZOVDynBoolean::Defers() const {
  if (!g_deferral || !g_deferralScopes || _target || _simplify || _tools.Size() != 1) return false;
  if (_type != ZOVBooleanUnion && _type != ZOVBooleanRemoval) return false;
  ZOVRoxJournalList* journal = GetJournal();
  return journal && journal->IsNamedWhenMade() && journal->GetNbEntries() == 0;
}

// Hands out a body whose shape is computed on first need. The maker holds what the boolean needs,
// and the body and the journal are two ways to set it off.
void ZOVDynBoolean::Defer() {
  ZOVRoxJournalList* journal = GetJournal();
  auto maker = std::make_shared<ZOVOccDeferredBoolean>(GetFactory(), _type, _body, _tools[1], journal);
  ZOVBody* result = ZOVOccCreateDeferredBody(GetFactory(), maker);
  // The maker must know its body before the journal's callback is set, because the callback
  // reaches the body through Self().
  maker->SetSelf(result);
  std::weak_ptr<ZOVOccDeferredBoolean> weak = maker;
  // The journal gets a weak pointer, so it does not keep the maker alive. If the maker is gone by
  // the time the journal is read, the callback does nothing.
  journal->SetPending([weak] {
    if (auto m = weak.lock()) ZOVOccMakeDeferred(m->Self());
  });
  _deferred = maker;
  SetResult(result);
}


namespace {
// One boolean of every tool with the body, the fuzzy value given (0 for none), its result checked.
// Null, with the reason, when the modeller fails (oRefused false) or the check refuses the result
// (oRefused true); an empty result throws EmptyResult.
std::unique_ptr<BRepAlgoAPI_BooleanOperation> Compute(ZOVDynBooleanType iType, const TopTools_ListOfShape& iArgs,
                                                      const TopTools_ListOfShape& iTools, bool iSound, bool iSimplify,
                                                      double iFuzzy, std::string& oWhy, bool& oRefused) {
  // The three modeller classes share a base, so options, build, history and checking are written
  // once for all types. A type that is neither union nor intersection is cut; RunOperator has
  // already rejected values out of range.
  std::unique_ptr<BRepAlgoAPI_BooleanOperation> op;
  if (iType == ZOVBooleanUnion)
    op.reset(new BRepAlgoAPI_Fuse);
  else if (iType == ZOVBooleanIntersection)
    op.reset(new BRepAlgoAPI_Common);
  else
    op.reset(new BRepAlgoAPI_Cut);
  oRefused = false;
  op->SetArguments(iArgs);
  op->SetTools(iTools);
  // The arguments are the very shapes the input bodies hold. Without this option the modeller may
  // raise tolerances in them and so alter bodies the caller still uses.
  op->SetNonDestructive(Standard_True);
  // The test for inside-out solids is skipped when all inputs are known to be sound, which saves a
  // classification per solid.
  op->SetCheckInverted(!iSound);
  if (iFuzzy > 0) op->SetFuzzyValue(iFuzzy);
  try {
    op->Build();
    if (op->HasErrors() || !op->IsDone()) {
      oWhy = ErrorsOf(op->GetReport().get());
      return nullptr;
    }
    // The merge keeps the operation's history: Modified and Generated see through it.
    if (iSimplify) op->SimplifyResult();
  } catch (const Standard_Failure& f) {
    oWhy = f.GetMessageString() ? f.GetMessageString() : "modeller exception";
    return nullptr;
  }
  const TopoDS_Shape& r = op->Shape();
  // Thrown outside the try blocks, so an empty result ends the whole operation instead of sending
  // the caller to its next road: an empty intersection is an answer, not a failure of the
  // modeller.
  if (!HasContent(r)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  std::vector<TopoDS_Shape> tools;
  for (TopTools_ListIteratorOfListOfShape it(iTools); it.More(); it.Next()) tools.push_back(it.Value());
  // Stays false when the check itself throws, so a result that cannot be checked is refused like
  // one that fails.
  bool holds = false;
  try {
    holds = ZOVOccCheckBooleanResult(iType, iArgs.First(), tools, r, oWhy);
  } catch (const Standard_Failure& f) {
    oWhy = std::string("the result cannot be checked: ") + (f.GetMessageString() ? f.GetMessageString() : "");
  }
  if (!holds) {
    oRefused = true;
    return nullptr;
  }
  return op;
}

// Where a cell of an intermediate result of the road one by one comes from: the input cells (the
// first body's or a tool's, as input, dimension, position) it is an image of, or, for a cell made
// by an intersection, those of its construction cells.
struct CellOrigin {
  // Each triple is {input, dimension, position}, with input 0 for the body and k for _tools[k].
  // {2, 1, 5} is thus edge 5 of the second tool.
  std::vector<std::array<int, 3>> from;
  bool made = false;
  // Merges the source cells alone. The made flag is left to the caller, who combines it with the
  // kind of journal item at hand.
  void Add(const CellOrigin& iOther) {
    for (const auto& c : iOther.from)
      if (std::find(from.begin(), from.end(), c) == from.end()) from.push_back(c);
  }
};
using OriginMap = NCollection_DataMap<TopoDS_Shape, CellOrigin, TopTools_ShapeMapHasher>;
}  // namespace

// Tells whether the result is the first body unchanged. The cell counts, which are cheap, are
// compared first; the full sub-shape maps are built if they agree.
bool ZOVDynBoolean::IsInvariant(bool iBodyKept, ZOVBody* iResult) const {
  bool invariant = iBodyKept;
  for (int dim = 0; invariant && dim <= 3; ++dim) invariant = iResult->GetNbCells(dim) == _body->GetNbCells(dim);
  if (invariant) {
    TopTools_IndexedMapOfShape a, b;
    TopExp::MapShapes(ZOVOccShape(_body), a);
    TopExp::MapShapes(ZOVOccShape(iResult), b);
    // Equal sizes together with every sub-shape of the body found in the result mean the two sets
    // are equal. This also notices a changed wire or shell, which the cell counts cannot show.
    invariant = a.Extent() == b.Extent();
    for (int i = 1; invariant && i <= a.Extent(); ++i) invariant = b.Contains(a(i));
  }
  return invariant;
}

// Applies the tools in turn, each to the result of the one before, and then writes a single
// journal as if one boolean had been made. False means a step failed; nothing has been set on this
// operator by then, so the caller can try its next road.
bool ZOVDynBoolean::RunOneByOne() {
  // Index 0 is the body and index k is _tools[k], which is the numbering used in CellOrigin.
  std::vector<ZOVBody*> inputs{_body};
  for (const ZOVBody_var& t : _tools) inputs.push_back(t);
  OriginMap current;
  auto addInput = [&](int iInput) {
    ZOVBody* in = inputs[iInput];
    for (int d = 0; d <= 3; ++d)
      for (int i = 1, n = in->GetNbCells(d); i <= n; ++i) {
        // The first input to bring a shape keeps it: a cell shared by the body and a tool is
        // traced to the body.
        const TopoDS_Shape s = ZOVOccCellShapeAt(in, d, i);
        if (!current.IsBound(s)) current.Bind(s, CellOrigin{{{iInput, d, i}}, false});
      }
  };
  addInput(0);
  ZOVBody_var body(_body);
  try {
    for (int k = 1; k <= _tools.Size(); ++k) {
      // A tool's cells enter the map just before its own step, so that journal items naming them
      // as sources can be resolved.
      addInput(k);
      // Every step writes to its own journal, which is translated below. The caller's journal must
      // not see cells of intermediate bodies.
      ZOVRoxJournalList steps(GetSoftwareConfiguration());
      ZOVTopData data(GetSoftwareConfiguration(), &steps);
      ZOVListPtrZOVBody one;
      one.Append(_tools[k]);
      // This inner boolean has one tool, so its RunOperator cannot come back to RunOneByOne and
      // the recursion ends here.
      ZOVDynBoolean boolean(GetFactory(), &data, _type, body, one);
      boolean.SetResultSimplification(_simplify ? 1 : 0);
      // The target is filled by the last step alone; earlier results are intermediate and must not
      // land in it.
      if (k == _tools.Size() && _target) boolean.SetTarget(_target);
      boolean.Run();
      ZOVBody_var next(boolean.GetResult());
      if (!next) return false;
      // Origins for the cells of the new body. It starts with those that passed through unchanged,
      // as the step's journal does not mention them.
      OriginMap made;
      for (int d = 0; d <= 3; ++d)
        for (int i = 1, n = next->GetNbCells(d); i <= n; ++i) {
          const TopoDS_Shape s = ZOVOccCellShapeAt(next, d, i);
          if (const CellOrigin* o = current.Seek(s)) made.Bind(s, *o);
        }
      ZOVListPtrZOVRoxJournalItem items;
      steps.GetItems(items);
      for (ZOVRoxJournalItem* it : items) {
        // A deleted cell has no successor, so it is enough that its origin is not carried over.
        if (it->GetType() == ZOVRoxDeletion) continue;
        // The item's sources are traced back through current to input cells. If edge 4 of the body
        // was split by tool 1 and one half is split again by tool 2, the quarters get {0, 1, 4},
        // not the vanished half.
        CellOrigin origin;
        for (ZOVGeometry* g : *it->GetFirstObjs())
          if (auto* c = dynamic_cast<ZOVCell*>(g))
            if (const CellOrigin* o = current.Seek(ZOVOccShape(c))) {
              origin.Add(*o);
              // Once a cell comes from an intersection it stays so: a later step that modifies it
              // does not turn it into an image of an input cell.
              origin.made = origin.made || o->made;
            }
        if (it->GetType() == ZOVRoxCreation) origin.made = true;
        for (ZOVGeometry* g : *it->GetLastObjs())
          if (auto* c = dynamic_cast<ZOVCell*>(g)) {
            const TopoDS_Shape s = ZOVOccShape(c);
            // A cell can appear in several items of one step, for example when two faces merge
            // into it, so origins are added to an existing entry and not overwritten.
            if (CellOrigin* o = made.ChangeSeek(s)) {
              o->Add(origin);
              o->made = o->made || origin.made;
            } else {
              made.Bind(s, origin);
            }
          }
      }
      current = made;
      body = next;
    }
  } catch (ZOVError* e) {
    // The failure is swallowed because another road remains. The error is flushed here, since it
    // is not passed on.
    e->Flush();
    return false;
  }
  ZOVBody* result = body.get();
  SetResult(result);

  // The journal of the one boolean the road replaces: input cells kept, changed or gone, cells made
  // by intersections from the input cells they come from.
  ZOVRoxJournalList* journal = GetJournal();
  // The first body counts as kept while each of its cells is found in the result; the loops stop
  // at the first one missing. dimension and position just receive the lookup's output.
  bool bodyKept = true;
  int dimension = 0, position = 0;
  for (int d = 0; bodyKept && d <= 3; ++d)
    for (int i = 1, n = _body->GetNbCells(d); bodyKept && i <= n; ++i)
      bodyKept = ZOVOccCellPosition(result, ZOVOccCellShapeAt(_body, d, i), dimension, position);
  _invariant = IsInvariant(bodyKept, result);
  if (!journal) return true;
  std::map<std::array<int, 3>, ZOVListPtrZOVGeometry> images;
  for (int d = 0; d <= 3; ++d)
    for (int i = 1, n = result->GetNbCells(d); i <= n; ++i) {
      const CellOrigin* o = current.Seek(ZOVOccCellShapeAt(result, d, i));
      // Without a traced origin there is no input cell to name, so the result cell goes
      // unreported.
      if (!o) continue;
      ZOVCell* cell = result->GetCell(d, i);
      // Cells made by intersection are reported as creations and kept out of images. Otherwise the
      // faces that meet in a new edge would be reported as modified into that edge.
      if (o->made) {
        ZOVListPtrZOVGeometry from;
        for (const auto& c : o->from) from.Append(inputs[c[0]]->GetCell(c[1], c[2]));
        if (from.Size()) journal->ReportCreation(from, cell, new ZOVRoxJournalInfo(ZOVRoxInfoSection));
        continue;
      }
      for (const auto& c : o->from) images[c].Append(cell);
    }
  for (int k = 0; k < (int)inputs.size(); ++k)
    for (int d = 0; d <= 3; ++d)
      for (int i = 1, n = inputs[k]->GetNbCells(d); i <= n; ++i) {
        // An input cell found in the result is unchanged and gets no item, even if images has an
        // entry for it.
        if (ZOVOccCellPosition(result, ZOVOccCellShapeAt(inputs[k], d, i), dimension, position)) continue;  // kept
        ZOVCell* c = inputs[k]->GetCell(d, i);
        auto found = images.find({k, d, i});
        // A vanished input cell with images was modified; one without any was deleted.
        if (found != images.end())
          journal->ReportModification(c, found->second);
        else
          journal->ReportDeletion(c);
      }
  return true;
}

// Checks the inputs, then takes the cheapest way that applies: deferral, the compound of apart
// solids, or the modeller's roads. What follows a successful modeller road fills the body, the
// journal and the invariance flag.
void ZOVDynBoolean::RunOperator() {
  // Cleared for a repeated run, so that IsResultInvariant cannot answer from the previous one.
  _invariant = false;
  _deferred.reset();
  // Runs that fill a given target body neither count nor use up a test hook.
  if (!_target) {
    ++g_booleanRuns;
    if (g_booleanTestFailures > 0) {
      --g_booleanTestFailures;
      ZOVThrow(ZOVNewTopObInError(g_booleanTestCode));
    }
    if (g_booleanTestNoResults > 0) {
      --g_booleanTestNoResults;
      // Ends the run normally with the null result that Run has set, so GetResult gives null
      // without an exception.
      return;
    }
  }
  if (_type < ZOVBooleanUnion || _type > ZOVBooleanRemoval) {
    ZOVUnicodeString t;
    t.BuildFromNum((int)_type);
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BooleanType, t.ConvertToChar()));
  }
  // A body still to be made is read when this result is (its own boolean checked its inputs).
  const bool bodyDeferred = _body && ZOVOccDeferredOf(_body);
  if (!_body || (!bodyDeferred && !HasContent(ZOVOccShape(_body))) || _tools.Size() == 0)
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  for (const ZOVBody_var& t : _tools)
    if (!HasContent(ZOVOccShape(t))) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Comes after the tools are checked, so bad tools are reported at once and not when the deferred
  // body is first read.
  if (Defers()) {
    Defer();
    return;
  }
  // From here on the body is needed now. If it was deferred, this is its first check for content.
  if (!HasContent(ZOVOccShape(_body))) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  TopTools_ListOfShape args, tools;
  args.Append(ZOVOccShape(_body));
  for (const ZOVBody_var& t : _tools) tools.Append(ZOVOccShape(t));
  // Inputs whose solids are all known sound need no classification for inversion (it costs one per
  // solid, over all its faces); the result of sound inputs, once checked, is sound.
  bool sound = ZOVOccIsBodySound(_body);
  for (int i = 1; sound && i <= _tools.Size(); ++i) sound = ZOVOccAreSolidsSound(GetFactory(), ZOVOccShape(_tools[i]));
  // Simplification is excluded because the shortcut keeps every solid exactly as it is and merges
  // no faces.
  if (sound && _type == ZOVBooleanUnion && !_simplify) {
    std::vector<TopoDS_Shape> added;
    TopoDS_Shape apart =
        UnionOfApartSolids(GetFactory(), _body, tools, GetFactory()->GetData()->distanceTol[0], added);
    if (!apart.IsNull()) {
      // Every input cell is in the result as it was, every solid still sound: the journal has
      // nothing to say. The result's cells are the body's, then the tools'.
      SetResult(_target ? ZOVOccFillBodyExtending(GetFactory(), _target, apart, _body, added)
                        : ZOVOccCreateBodyExtending(GetFactory(), apart, _body, added));
      return;
    }
  }
  // The roads: every tool in one boolean; failing that, the tools one by one; failing that, the one
  // boolean with the modeller's fuzzy option. A road holds when the modeller succeeds and the result
  // passes the check (ZOVBooleanCheck.h).
  std::string why;
  // Keeps the outcome of the first road, so that the final error can tell a refused result from a
  // modeller failure after the fuzzy attempt has failed too.
  bool refused = false;
  std::unique_ptr<BRepAlgoAPI_BooleanOperation> op = Compute(_type, args, tools, sound, _simplify, 0.0, why, refused);
  // With a single tool this road would repeat the boolean just tried. When it holds, RunOneByOne
  // has already set the result, the journal and the invariance.
  if (!op && _tools.Size() > 1 && RunOneByOne()) return;
  if (!op) {
    // The fuzzy value is the factory's first distance tolerance, the same length that serves as
    // the gap in the shortcut above.
    const double fuzzy = GetFactory()->GetData()->distanceTol[0];
    std::string fuzzyWhy;
    bool fuzzyRefused = false;
    op = Compute(_type, args, tools, sound, _simplify, fuzzy, fuzzyWhy, fuzzyRefused);
    if (!op) {
      // A refused result is reported ahead of a failure. If the first road failed in the modeller
      // and the fuzzy one was refused, the error is InvalidResult with the fuzzy road's reason.
      if (refused || fuzzyRefused) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, (refused ? why : fuzzyWhy).c_str()));
      ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, why.c_str()));
    }
  }
  TopoDS_Shape r = op->Shape();
  // Lets a later boolean on this result skip the test for inverted solids. It holds because the
  // inputs were sound and the result passed its check.
  if (sound) ZOVOccMarkSolidsSound(GetFactory(), r);
  ZOVBody* result = _target ? _target : ZOVOccCreateBody(GetFactory(), r);
  if (_target) ZOVOccFillBody(_target, r);
  ZOVOccStorePlanePCurves(result, _body);
  SetResult(result);

  // One pass over the input cells, by their shapes: cell objects are made only for the cells the
  // journal names, so that the cells a boolean leaves as they were cost a lookup each.
  ZOVRoxJournalList* journal = GetJournal();
  std::vector<ZOVBody*> inputs{_body};
  for (const ZOVBody_var& t : _tools) inputs.push_back(t);
  // Sources of the cells made by intersection, by result cell (dimension, position).
  std::map<std::pair<int, int>, ZOVListPtrZOVGeometry> generated;
  // Stays true until a cell of the first body is missing from the result; IsInvariant then takes
  // it as its starting point.
  bool bodyKept = true;  // every cell of the first body is in the result
  int dimension = 0, position = 0;
  for (ZOVBody* in : inputs) {
    // Without a journal the tools' cells have no use: the first body alone decides the invariance.
    if (!journal && in != _body) break;
    for (int dim = 0; dim <= 3; ++dim) {
      const int n = in->GetNbCells(dim);
      for (int i = 1; i <= n; ++i) {
        const TopoDS_Shape& s = ZOVOccCellShapeAt(in, dim, i);
        const bool kept = ZOVOccCellPosition(result, s, dimension, position);
        if (in == _body && !kept) bodyKept = false;
        if (!journal) {
          // One lost cell settles the question, so without a journal the remaining cells of this
          // dimension are not looked up.
          if (!bodyKept) break;
          continue;
        }
        ZOVCell* c = nullptr;
        // Cells generated by s are collected by result cell, because an edge where two faces meet
        // is generated by both and must end up as one creation with two sources.
        const TopTools_ListOfShape& gen = op->Generated(s);
        for (TopTools_ListIteratorOfListOfShape it(gen); it.More(); it.Next())
          if (ZOVOccCellPosition(result, it.Value(), dimension, position)) {
            if (!c) c = in->GetCell(dim, i);
            ZOVListPtrZOVGeometry& v = generated[{dimension, position}];
            if (!v.Locate(c)) v.Append(c);
          }
        // Tested after the generated cells: a cell can stay as it was and still give rise to new
        // ones.
        if (kept) continue;  // unchanged
        if (!c) c = in->GetCell(dim, i);
        ZOVListPtrZOVGeometry images;
        // The images are looked up in the result and those not found there are left out. If none
        // remains, the input cell is reported as deleted.
        const TopTools_ListOfShape& mod = op->Modified(s);
        for (TopTools_ListIteratorOfListOfShape it(mod); it.More(); it.Next())
          if (ZOVCell* nc = ZOVOccFindCell(result, it.Value()))
            if (!images.Locate(nc)) images.Append(nc);
        if (images.Size())
          journal->ReportModification(c, images);
        else
          journal->ReportDeletion(c);
      }
    }
  }
  // Invariance: the first body's cells, no more, no less (sub-shapes other than cells confirmed when
  // the cells say so).
  _invariant = IsInvariant(bodyKept, result);
  // Written after the modifications and deletions, ordered by dimension and then position as the
  // map sorts them. Without a journal generated is empty, so the null pointer is not used.
  for (auto& g : generated)
    journal->ReportCreation(g.second, result->GetCell(g.first.first, g.first.second), new ZOVRoxJournalInfo(ZOVRoxInfoSection));
}

// Bad arguments give null here, while an operator that was created reports its faults by throwing
// from Run.
ZOVDynBoolean* ZOVCreateDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody1,
                                   ZOVBody* iBody2) {
  if (!iFactory || !iBody1 || !iBody2) return nullptr;
  ZOVListPtrZOVBody tools;
  tools.Append(iBody2);
  return new ZOVDynBoolean(iFactory, iTopData, iType, iBody1, tools);
}

// One null tool refuses the whole list, whereas the constructor would silently leave it out.
ZOVDynBoolean* ZOVCreateDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                                   const ZOVListPtrZOVBody& iTools) {
  if (!iFactory || !iBody || iTools.Size() == 0) return nullptr;
  for (ZOVBody* t : iTools)
    if (!t) return nullptr;
  return new ZOVDynBoolean(iFactory, iTopData, iType, iBody, iTools);
}

// --- transformation ---

ZOVDynTransformation::ZOVDynTransformation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

namespace {
// Journal of a one-to-one image of a body: modification (mode 0) or creation (mode 1) per cell.
void ReportImages(ZOVRoxJournalList* iJournal, ZOVBody* iFrom, ZOVBody* iTo, int iCreation,
                  const std::function<TopoDS_Shape(const TopoDS_Shape&)>& iImage) {
  if (!iJournal) return;
  for (int dim = 0; dim <= 3; ++dim) {
    int n = iFrom->GetNbCells(dim);
    for (int i = 1; i <= n; ++i) {
      ZOVCell* c = iFrom->GetCell(dim, i);
      // The image must be a cell of iTo to be reported, so pieces that the operation dropped give
      // no item.
      ZOVCell* nc = ZOVOccFindCell(iTo, iImage(ZOVOccShape(c)));
      // A cell that is its own image was not changed, and an item would report a change that did
      // not happen.
      if (!nc || nc->IsSameCell(c)) continue;
      ZOVListPtrZOVGeometry l;
      if (iCreation) {
        l.Append(c);
        iJournal->ReportCreation(l, nc, new ZOVRoxJournalInfo(ZOVRoxInfoCopy));
      } else {
        l.Append(nc);
        iJournal->ReportModification(c, l);
      }
    }
  }
}
}  // namespace

namespace {

// An input error of the transformation, located on the body it could not transform.
[[noreturn]] void RefuseTransformation(const ZOVTopErrorCode& iCode, ZOVBody* iBody) {
  ZOVTopOpInError* error = ZOVNewTopOpInError(iCode);
  // The location goes on the first diagnosis, the one built from iCode; these lists count from 1.
  // It is set before the throw, since afterwards the error belongs to its catcher.
  const ZOVListPtrZOVRoxDiagnosis* diagnoses = error->GetDiagnosisList();
  if (diagnoses->Size()) (*diagnoses)[1]->AddLocation(iBody);
  ZOVThrow(error);
}

// The width of a shape along a direction: its tight box in a frame whose Z is the direction.
double WidthAlong(const TopoDS_Shape& iShape, const gp_Dir& iDirection) {
  // The shape is moved rigidly into a frame with iDirection as Z, which keeps lengths, so the Z
  // size of its box is the width. The frame's origin has no influence on a difference.
  gp_Trsf toFrame;
  toFrame.SetTransformation(gp_Ax3(gp::Origin(), iDirection));
  Bnd_Box box;
  // The last two arguments leave triangulation and shape tolerances out of the box. Tolerances
  // would pad the width, and the caller compares it with a tolerance.
  BRepBndLib::AddOptimal(iShape.Moved(TopLoc_Location(toFrame)), box, Standard_False, Standard_False);
  if (box.IsVoid()) return 0.0;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  return z1 - z0;
}

// The thinnest of the image's widths along the linear part's principal directions: each singular
// value times the shape's width along its right singular vector (an eigenvector of M^T M). A
// direction the transformation does not shrink is not measured (HUGE_VAL when none is shrunk).
double ThinnestImageWidth(const TopoDS_Shape& iShape, const double iM[9]) {
  // Entry (r, c) is the product of columns r and c of iM, which is stored by rows: M^T M. Its
  // eigenvalues are the squared singular values of M.
  math_Matrix mtm(1, 3, 1, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) mtm(r + 1, c + 1) = iM[r] * iM[c] + iM[3 + r] * iM[3 + c] + iM[6 + r] * iM[6 + c];
  math_Jacobi jacobi(mtm);
  // Returning 0 makes the caller refuse the body, so an unsolved eigenproblem counts against the
  // transformation.
  if (!jacobi.IsDone()) return 0.0;
  double thinnest = HUGE_VAL;
  math_Vector v(1, 3);
  for (int i = 1; i <= 3; ++i) {
    jacobi.Vector(i, v);
    // Eigenvectors have length one. A much shorter one is no direction, and gp_Dir throws on a
    // zero vector.
    if (v.Norm() < 0.5) return 0.0;
    // Rounding can push a zero eigenvalue slightly below zero, and its square root would then be
    // no number.
    const double sigma = std::sqrt(std::max(0.0, jacobi.Value(i)));
    // For a body 5 high squeezed by 0.001 along Z, the two directions with value 1 are skipped and
    // the third gives 0.001 * 5 = 0.005.
    if (sigma >= 1.0) continue;
    thinnest = std::min(thinnest, sigma * WidthAlong(iShape, gp_Dir(v(1), v(2), v(3))));
  }
  return thinnest;
}

// False when a point of the shape lies beyond the modeller's extent (or its box is no number).
bool WithinExtent(const TopoDS_Shape& iShape) {
  Bnd_Box box;
  BRepBndLib::Add(iShape, box);
  // An empty box has no point out of bounds, so it passes.
  if (box.IsVoid()) return true;
  double c[6];
  box.Get(c[0], c[1], c[2], c[3], c[4], c[5]);
  // Written as a negated comparison so that NaN fails too: every comparison with NaN is false, and
  // fabs(x) > extent would let it through.
  for (double x : c)
    if (!(std::fabs(x) <= ZOVGetModelExtent())) return false;
  return true;
}

}  // namespace

// Refused: a singular transformation (or one of determinant below 1e-12), a solid whose image would
// be thinner than the modeller's tolerance, a body whose image reaches beyond the modeller's extent.
void ZOVDynTransformation::RunOperator() {
  if (!_body || ZOVOccShape(_body).IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape& s = ZOVOccShape(_body);
  // The new body is built on the same shape and no journal item is written, since each cell is its
  // own image.
  if (_transformation.IsIdentity()) {
    SetResult(ZOVOccCreateBody(GetFactory(), s));
    return;
  }
  double m[9];
  _transformation.GetMatrix(m);
  const double determinant = std::fabs(_transformation.GetDeterminant());
  // The negated form also refuses a determinant that is NaN.
  if (!(determinant > 0.0)) RefuseTransformation(ZOVTopErrors::SingularTransformation, _body.get());
  // Tested before the 1e-12 limit, so that a solid squeezed too thin is reported as flattened and
  // not as a singular matrix. Bodies without a solid may become thin and skip this test.
  if (TopExp_Explorer(s, TopAbs_SOLID).More() && !(ThinnestImageWidth(s, m) >= ZOVGetModellerTolerance()))
    RefuseTransformation(ZOVTopErrors::FlattenedBody, _body.get());
  // The determinant is the product of the three scales: a uniform scale of 1e-5 gives 1e-15 and is
  // refused.
  if (determinant < 1e-12) RefuseTransformation(ZOVTopErrors::SingularTransformation, _body.get());
  gp_Trsf trsf;
  // gp_Trsf holds rotations, mirrors, translations and uniform scales, and keeps the kinds of
  // curves and surfaces. Any other matrix goes through the general transformation below, which
  // turns geometry into splines.
  if (SUCCEEDED(ZOVOccTrsf(_transformation, trsf))) {
    // The last argument copies the geometry, so the result shares none with the input body.
    BRepBuilderAPI_Transform t(s, trsf, Standard_True);
    if (!t.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "transformation"));
    if (!WithinExtent(t.Shape())) RefuseTransformation(ZOVTopErrors::BeyondExtent, _body.get());
    ZOVBody* r = ZOVOccCreateBody(GetFactory(), t.Shape());
    SetResult(r);
    ReportImages(GetJournal(), _body, r, _mode, [&](const TopoDS_Shape& x) { return t.ModifiedShape(x); });
  } else {
    ZOVMathVector v = _transformation.GetVector();
    gp_GTrsf g;
    // The matrix is read by rows, and column 4 takes the translation.
    g.SetValue(1, 1, m[0]); g.SetValue(1, 2, m[1]); g.SetValue(1, 3, m[2]); g.SetValue(1, 4, v.GetX());
    g.SetValue(2, 1, m[3]); g.SetValue(2, 2, m[4]); g.SetValue(2, 3, m[5]); g.SetValue(2, 4, v.GetY());
    g.SetValue(3, 1, m[6]); g.SetValue(3, 2, m[7]); g.SetValue(3, 3, m[8]); g.SetValue(3, 4, v.GetZ());
    BRepBuilderAPI_GTransform t(s, g, Standard_True);
    if (!t.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "affinity"));
    if (!WithinExtent(t.Shape())) RefuseTransformation(ZOVTopErrors::BeyondExtent, _body.get());
    ZOVBody* r = ZOVOccCreateBody(GetFactory(), t.Shape());
    SetResult(r);
    ReportImages(GetJournal(), _body, r, _mode, [&](const TopoDS_Shape& x) {
      // An empty list becomes a null shape, because First() on an empty list would fail.
      const TopTools_ListOfShape& l = t.Modified(x);
      return l.IsEmpty() ? TopoDS_Shape() : l.First();
    });
  }
}

ZOVDynTransformation* ZOVCreateDynTransformation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVDynTransformation(iFactory, iTopData, iBody);
}

ZOVDynTransformation* ZOVDynCreateTransformation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  return ZOVCreateDynTransformation(iFactory, iTopData, iBody);
}

// --- assembly, copy, wire ---

namespace {
// Unpacks nested compounds, so the target holds solids, shells, faces and the like directly and
// never a compound.
void AddFlat(BRep_Builder& b, TopoDS_Compound& c, const TopoDS_Shape& s) {
  if (s.IsNull()) return;
  if (s.ShapeType() == TopAbs_COMPOUND) {
    for (TopoDS_Iterator it(s); it.More(); it.Next()) AddFlat(b, c, it.Value());
  } else {
    b.Add(c, s);
  }
}

TopoDS_Shape Gather(const ZOVListValZOVBody_var& iBodies) {
  // A single body is passed on with its own shape, including any nesting it has; flattening
  // happens when several are joined.
  if (iBodies.Size() == 1) return ZOVOccShape(iBodies[1]);
  BRep_Builder b;
  TopoDS_Compound c;
  b.MakeCompound(c);
  for (const ZOVBody_var& body : iBodies) AddFlat(b, c, ZOVOccShape(body));
  return c;
}
}  // namespace

ZOVTopAssemble::ZOVTopAssemble(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iBodies)
    : ZOVTopOperator(iFactory, iTopData) {
  for (ZOVBody* b : iBodies)
    if (b) _bodies.Append(b);
}

// Groups the bodies without intersecting or merging anything. The cells are those of the inputs,
// so there is nothing to write in the journal.
void ZOVTopAssemble::RunOperator() {
  if (_bodies.Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  SetResult(ZOVOccCreateBody(GetFactory(), Gather(_bodies)));
}

ZOVTopCopy::ZOVTopCopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

void ZOVTopCopy::RunOperator() {
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Without duplication the new body shares the input's shape and cells, hence no journal.
  if (!_duplicate) {
    SetResult(ZOVOccCreateBody(GetFactory(), ZOVOccShape(_body)));
    return;
  }
  // Copies the geometry but not the triangulation. Afterwards a change to one body's shape cannot
  // reach the other.
  BRepBuilderAPI_Copy copy(ZOVOccShape(_body), Standard_True, Standard_False);
  ZOVBody* r = ZOVOccCreateBody(GetFactory(), copy.Shape());
  SetResult(r);
  ReportImages(GetJournal(), _body, r, 1, [&](const TopoDS_Shape& x) { return copy.ModifiedShape(x); });
}

ZOVTopWire::ZOVTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCurve& iCurves)
    : ZOVTopOperator(iFactory, iTopData) {
  // Pieces from this constructor have no limits, so RunOperator uses each curve's own range.
  for (ZOVCurve* c : iCurves)
    if (c) _pieces.push_back(Piece{c});
}

ZOVTopWire::ZOVTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves, ZOVCurve* const* iCurves,
                       const ZOVCrvLimits* iLimits, const short* iOrientations)
    : ZOVTopOperator(iFactory, iTopData) {
  for (int i = 0; iCurves && i < iNbCurves; ++i) {
    // Null curves are skipped while i still moves on, which keeps the limits and orientations
    // paired with their curves.
    if (!iCurves[i]) continue;
    Piece piece{iCurves[i]};
    if (iLimits) {
      piece.limited = true;
      piece.limits = iLimits[i];
    }
    // A negative value reverses the piece; zero counts as forward.
    if (iOrientations) piece.orientation = iOrientations[i] < 0 ? -1 : 1;
    _pieces.push_back(piece);
  }
}

// Largest distance at which two curve ends are taken for the same point. ZOVTopOldWire overrides
// it, so RunOperator asks for it at each run.
double ZOVTopWire::JunctionTolerance() { return ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2); }

// Builds one edge per usable curve on shared end vertices, then links the edges that share a
// vertex into as many wires as needed. The curves may come in any order and need not form a single
// chain.
void ZOVTopWire::RunOperator() {
  if (_pieces.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyWire));
  const double tol = JunctionTolerance();
  // Shared vertices at the curves' ends (joined within the tolerance), then one edge per curve.
  std::vector<TopoDS_Vertex> vertices;
  // Returns the first vertex within the tolerance, not the nearest, so the outcome can depend on
  // the order of the curves when several ends lie close together.
  auto vertexAt = [&](const gp_Pnt& p) {
    for (const TopoDS_Vertex& v : vertices) {
      // An end 0.01 away from a vertex, with a tolerance of at least that, widens the vertex to
      // 0.01001, so the edge's end lies inside its vertex with a small margin.
      const double d = BRep_Tool::Pnt(v).Distance(p);
      if (d > tol) continue;
      // A joined end off the vertex widens the vertex to reach it.
      if (d > BRep_Tool::Tolerance(v)) BRep_Builder().UpdateVertex(v, d * 1.001);
      return v;
    }
    vertices.push_back(BRepBuilderAPI_MakeVertex(p).Vertex());
    return vertices.back();
  };
  std::vector<TopoDS_Edge> edges;
  std::vector<ZOVCurve*> sources;
  for (const Piece& piece : _pieces) {
    double f = 0.0, l = 0.0;
    // Fills f and l with the curve's own range, which the piece's limits replace if it has any.
    Handle(Geom_Curve) g = ZOVOccCurve(piece.curve, &f, &l);
    if (piece.limited) {
      f = piece.limits.GetStart();
      l = piece.limits.GetEnd();
      // MakeEdge needs a rising range. Limits given backwards therefore do not reverse the edge;
      // the orientation alone does that.
      if (f > l) std::swap(f, l);
    }
    // A missing curve or a range of no length gives no edge. Skipping before the two push_back
    // calls keeps edges and sources in step.
    if (g.IsNull() || std::fabs(l - f) <= Precision::PConfusion()) continue;
    // The ends of a closed curve fall on one point, so both calls return the same vertex and the
    // edge is closed.
    TopoDS_Vertex v1 = vertexAt(g->Value(f)), v2 = vertexAt(g->Value(l));
    BRepBuilderAPI_MakeEdge me(g, v1, v2, f, l);
    if (!me.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "edge on curve"));
    edges.push_back(piece.orientation < 0 ? TopoDS::Edge(me.Edge().Reversed()) : me.Edge());
    sources.push_back(piece.curve);
  }
  if (edges.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyWire));
  // Chains: each wire grows while an edge connects to it.
  std::vector<bool> used(edges.size(), false);
  std::vector<TopoDS_Shape> wires;
  // An edge that no earlier wire could take starts a new one, so unconnected curves give several
  // wires.
  for (size_t start = 0; start < edges.size(); ++start) {
    if (used[start]) continue;
    BRepBuilderAPI_MakeWire mw(edges[start]);
    used[start] = true;
    bool grew = true;
    // Passes repeat because an edge passed over early may connect later. With edges AB, CD, BC the
    // first pass from AB skips CD and adds BC, and the second adds CD.
    while (grew) {
      grew = false;
      for (size_t k = 0; k < edges.size(); ++k) {
        if (used[k]) continue;
        TopoDS_Vertex a, b;
        // Connection is tested by shared vertices, not by distance; vertexAt has already joined
        // the ends that lie within the tolerance.
        TopExp::Vertices(edges[k], a, b);
        bool touches = false;
        for (TopExp_Explorer ex(mw.Wire(), TopAbs_VERTEX); ex.More() && !touches; ex.Next())
          touches = ex.Current().IsSame(a) || ex.Current().IsSame(b);
        if (!touches) continue;
        mw.Add(edges[k]);
        if (mw.IsDone()) {
          used[k] = true;
          grew = true;
        }
      }
    }
    wires.push_back(mw.Wire());
  }
  TopoDS_Shape result = ZOVOccGather(wires);
  ZOVBody* r = ZOVOccCreateBody(GetFactory(), result);
  SetResult(r);
  // Each edge is reported as created from its curve, by means of the parallel sources list.
  // Vertices get no item.
  if (ZOVRoxJournalList* j = GetJournal())
    for (size_t k = 0; k < edges.size(); ++k)
      if (ZOVCell* e = ZOVOccFindCell(r, edges[k])) {
        ZOVListPtrZOVGeometry l;
        l.Append(sources[k]);
        j->ReportCreation(l, e);
      }
}

ZOVTopAssemble* ZOVCreateTopAssemble(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iBodies) {
  if (!iFactory || iBodies.Size() == 0) return nullptr;
  return new ZOVTopAssemble(iFactory, iTopData, iBodies);
}

ZOVTopCopy* ZOVCreateTopCopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVTopCopy(iFactory, iTopData, iBody);
}

ZOVTopWire* ZOVCreateTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCurve& iCurves) {
  if (!iFactory || iCurves.Size() == 0) return nullptr;
  return new ZOVTopWire(iFactory, iTopData, iCurves);
}

ZOVTopWire* ZOVCreateTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves, ZOVCurve* const* iCurves,
                             const ZOVCrvLimits* iLimits, const short* iOrientations) {
  if (!iFactory || iNbCurves < 1 || !iCurves) return nullptr;
  return new ZOVTopWire(iFactory, iTopData, iNbCurves, iCurves, iLimits, iOrientations);
}

ZOVTopWire* ZOVVebbCreateTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves, ZOVCurve* const* iCurves,
                                 const ZOVCrvLimits* iLimits, const short* iOrientations) {
  return ZOVCreateTopWire(iFactory, iTopData, iNbCurves, iCurves, iLimits, iOrientations);
}

ZOVTopOldWire::ZOVTopOldWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves, ZOVCurve* const* iCurves,
                             const ZOVCrvLimits* iLimits, const short* iOrientations)
    : ZOVTopWire(iFactory, iTopData, iNbCurves, iCurves, iLimits, iOrientations) {}

// When not tolerant, ends must agree within the modeller's own confusion distance, far tighter
// than a factory-based tolerance may be.
double ZOVTopOldWire::JunctionTolerance() {
  return _tolerant ? ZOVTopWire::JunctionTolerance() : Precision::Confusion();
}

ZOVTopOldWire* ZOVCreateTopOldWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves,
                                   ZOVCurve* const* iCurves, const ZOVCrvLimits* iLimits, const short* iOrientations) {
  if (!iFactory || iNbCurves < 1 || !iCurves) return nullptr;
  return new ZOVTopOldWire(iFactory, iTopData, iNbCurves, iCurves, iLimits, iOrientations);
}

// Runs an assembly and hands back its result. A null factory or an empty list gives E_FAIL; errors
// thrown by the run reach the caller as exceptions, and oBody is then left as it was.
HRESULT ZOVTopMergeBodies(ZOVGeoFactory* iFactory, const ZOVListPtrZOVBody& iBodies, ZOVBody*& oBody, int, ZOVTopData* iTopData) {
  ZOVTopAssemble* op = ZOVCreateTopAssemble(iFactory, iTopData, iBodies);
  if (!op) return E_FAIL;
  HRESULT hr = E_FAIL;
  try {
    op->Run();
    oBody = op->GetResult();
    hr = oBody ? S_OK : E_FAIL;
  } catch (...) {
    delete op;
    throw;
  }
  delete op;
  return hr;
}

// --- mass properties ---

namespace {
std::atomic<int> gMeasureFailures{0};  // the test hook's failures still to come
}  // namespace

void ZOVDynMassProperties3D::SetTestFailures(int iRuns) { gMeasureFailures = iRuns > 0 ? iRuns : 0; }

// Measurements run outside ZOVTopOperator::Run, so this gives them the same translation of
// modeller exceptions into ZOVError.
void ZOVRunMeasurement(const std::function<void()>& iMeasure) {
  try {
    // The second test settles a race: two threads may both see 1, but fetch_sub returns 1 to just
    // one of them, and the other measures normally.
    if (gMeasureFailures.load() > 0 && gMeasureFailures.fetch_sub(1) > 0)
      throw Standard_Failure("a measurement failed (test hook)");
    iMeasure();
  } catch (const Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
}

// Keeps the shape and the three sets of properties: index 0 volume, 1 surface, 2 length. The
// integrations are costly and several getters need the same one.
struct ZOVDynMassProperties3D::Cache {
  TopoDS_Shape shape;
  bool hasSolid = false;
  // Volume, surface and linear properties, each computed once when first needed.
  GProp_GProps props[3];
  bool known[3] = {false, false, false};
  const GProp_GProps& Get(int iKind) {
    if (!known[iKind]) {
      ZOVRunMeasurement([&] {
        if (iKind == 0 && hasSolid)
          BRepGProp::VolumeProperties(shape, props[0]);
        else if (iKind == 1)
          BRepGProp::SurfaceProperties(shape, props[1]);
        else if (iKind == 2)
          BRepGProp::LinearProperties(shape, props[2]);
      });
      // Set after the measurement, so that one that throws is tried again on the next call instead
      // of leaving empty properties marked as known.
      known[iKind] = true;
    }
    return props[iKind];
  }
  // Without a solid the volume is 0 by decision. The volume integral runs over faces whether or
  // not they close, and would give a meaningless number for an open shell.
  double Mass(int iKind) { return (iKind == 0 && !hasSolid) ? 0.0 : Get(iKind).Mass(); }
  // The properties the centre and the inertia are of; null for an empty shape.
  const GProp_GProps* Principal() {
    // Takes the highest kind with a positive amount: volume, then area, then length. A body of
    // loose edges has neither volume nor area, so its centre is that of its length.
    if (shape.IsNull()) return nullptr;
    // The absolute value is used because an inside-out solid integrates to a negative volume and
    // still has a valid centre.
    if (hasSolid && std::fabs(Mass(0)) > 0.0) return &Get(0);
    if (Mass(1) > 0.0) return &Get(1);
    if (Mass(2) > 0.0) return &Get(2);
    return nullptr;
  }
};

// A null body leaves the cached shape null, and all getters then answer with zeros or a default
// point.
ZOVDynMassProperties3D::ZOVDynMassProperties3D(const ZOVBody* iBody) : _cache(new Cache) {
  if (!iBody) return;
  _cache->shape = ZOVOccShape(iBody);
  _cache->hasSolid = !_cache->shape.IsNull() && TopExp_Explorer(_cache->shape, TopAbs_SOLID).More();
}

ZOVDynMassProperties3D::~ZOVDynMassProperties3D() = default;

double ZOVDynMassProperties3D::GetVolume() const { return _cache->shape.IsNull() ? 0.0 : _cache->Mass(0); }
double ZOVDynMassProperties3D::GetWetArea() const { return _cache->shape.IsNull() ? 0.0 : _cache->Mass(1); }
double ZOVDynMassProperties3D::GetLength() const { return _cache->shape.IsNull() ? 0.0 : _cache->Mass(2); }

ZOVMathPoint ZOVDynMassProperties3D::GetCenterOfGravity() const {
  const GProp_GProps* g = _cache->Principal();
  return g ? ZOVMathOf(g->CentreOfMass()) : ZOVMathPoint();
}

// Filled by rows from the properties chosen by Principal, about the centre of mass and with unit
// density. All nine values are zero when there is nothing to measure.
void ZOVDynMassProperties3D::GetInertiaMatrix(double oMatrix[9]) const {
  const GProp_GProps* g = _cache->Principal();
  gp_Mat m;
  if (g) m = g->MatrixOfInertia();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) oMatrix[3 * r + c] = g ? m.Value(r + 1, c + 1) : 0.0;
}

ZOVDynMassProperties3D* ZOVDynCreateMassProperties3D(ZOVTopData*, const ZOVBody* iBody) {
  return iBody ? new ZOVDynMassProperties3D(iBody) : nullptr;
}

ZOVDynMassProperties1DOnEdge::ZOVDynMassProperties1DOnEdge(const ZOVEdge* iEdge) : _edge(iEdge) {
  if (!iEdge) return;
  GProp_GProps lin;
  BRepGProp::LinearProperties(ZOVOccShape(iEdge), lin);
  _length = lin.Mass();
  // The centre is the mean position weighted by length, so an edge without length has none and
  // _center keeps its default.
  if (_length > 0.0) _center = ZOVMathOf(lin.CentreOfMass());
}

// The order of the two parameters does not matter: from 3 to 1 is measured as from 1 to 3, and the
// length is not negative. Equal parameters give 0 without touching the curve.
double ZOVDynMassProperties1DOnEdge::GetLength(const ZOVCrvParam& iFrom, const ZOVCrvParam& iTo) const {
  if (!_edge || iFrom.GetParam() == iTo.GetParam()) return 0.0;
  BRepAdaptor_Curve curve(TopoDS::Edge(ZOVOccShape(_edge)));
  return std::fabs(GCPnts_AbscissaPoint::Length(curve, std::min(iFrom.GetParam(), iTo.GetParam()),
                                                std::max(iFrom.GetParam(), iTo.GetParam())));
}

ZOVDynMassProperties1DOnEdge* ZOVDynCreateMassProperties1DOnEdge(ZOVTopData*, const ZOVEdge* iEdge) {
  return iEdge ? new ZOVDynMassProperties1DOnEdge(iEdge) : nullptr;
}

// --- exchange ---

namespace {
// The modeller's exchange traces go quiet while a file is written or read (the host owns the output).
class QuietMessenger {
 public:
  // Raises each printer's threshold to failures and remembers the old level by position in the
  // list.
  QuietMessenger() {
    const Handle(Message_Messenger)& m = Message::DefaultMessenger();
    for (Message_SequenceOfPrinters::Iterator it(m->Printers()); it.More(); it.Next()) {
      _levels.push_back(it.Value()->GetTraceLevel());
      it.Value()->SetTraceLevel(Message_Fail);
    }
  }
  // Restores by the same position, on every way out of the scope. Printers must not be removed or
  // reordered meanwhile; one added at the end has no saved level and is left alone.
  ~QuietMessenger() {
    const Handle(Message_Messenger)& m = Message::DefaultMessenger();
    size_t i = 0;
    for (Message_SequenceOfPrinters::Iterator it(m->Printers()); it.More() && i < _levels.size(); it.Next())
      it.Value()->SetTraceLevel(_levels[i++]);
  }

 private:
  std::vector<Message_Gravity> _levels;
};

// Lets a caller report and return in one statement. The message is optional.
HRESULT Fail(ZOVUnicodeString* oMessage, const std::string& iText) {
  if (oMessage) *oMessage = iText;
  return E_FAIL;
}
}  // namespace

// Writes the body's shape as it is. The faults found here, modeller failures among them, come back
// as E_FAIL with a text and not as an exception.
HRESULT ZOVExportBodyToSTEP(const ZOVBody* iBody, const char* iPath, ZOVUnicodeString* oMessage) {
  if (!iBody || !HasContent(ZOVOccShape(iBody))) return Fail(oMessage, "no body to write");
  if (!iPath || !*iPath) return Fail(oMessage, "no file name");
  QuietMessenger quiet;
  try {
    STEPControl_Writer writer;
    if (writer.Transfer(ZOVOccShape(iBody), STEPControl_AsIs) != IFSelect_RetDone) return Fail(oMessage, "STEP translation failed");
    if (writer.Write(iPath) != IFSelect_RetDone) return Fail(oMessage, std::string("cannot write ") + iPath);
  } catch (const Standard_Failure& f) {
    return Fail(oMessage, f.GetMessageString());
  }
  return S_OK;
}

HRESULT ZOVExportBodyToSTL(const ZOVBody* iBody, const char* iPath, double iDeflection, int iAscii, ZOVUnicodeString* oMessage) {
  // STL holds triangles alone, so a body of edges or vertices is refused before a file is made.
  if (!iBody || !TopExp_Explorer(ZOVOccShape(iBody), TopAbs_FACE).More()) return Fail(oMessage, "no faces to write");
  if (!iPath || !*iPath) return Fail(oMessage, "no file name");
  try {
    // Meshes are made on a copy, so the body's own faces keep no triangulation.
    TopoDS_Shape s = BRepBuilderAPI_Copy(ZOVOccShape(iBody), Standard_True, Standard_False).Shape();
    double deflection = iDeflection;
    // Without a given deflection, a thousandth of the box's diagonal is used, so detail follows
    // size: a flat 30 by 40 plate has a diagonal of 50 and gets about 0.05.
    if (deflection <= 0.0) {
      Bnd_Box box;
      BRepBndLib::Add(s, box);
      deflection = box.IsVoid() ? 0.01 : std::sqrt(box.SquareExtent()) * 1e-3;
    }
    // The deflection is an absolute length, not relative to edge size; 0.5 is the angular limit in
    // radians, and the meshing runs in one thread.
    BRepMesh_IncrementalMesh mesh(s, deflection, Standard_False, 0.5, Standard_False);
    if (!mesh.IsDone()) return Fail(oMessage, "meshing failed");
    StlAPI_Writer writer;
    writer.ASCIIMode() = iAscii ? Standard_True : Standard_False;
    if (!writer.Write(s, iPath)) return Fail(oMessage, std::string("cannot write ") + iPath);
  } catch (const Standard_Failure& f) {
    return Fail(oMessage, f.GetMessageString());
  }
  return S_OK;
}

ZOVBody* ZOVImportBodyFromSTEP(ZOVGeoFactory* iFactory, const char* iPath, ZOVUnicodeString* oMessage) {
  if (!iFactory || !iPath || !*iPath) {
    Fail(oMessage, "no factory or file name");
    return nullptr;
  }
  QuietMessenger quiet;
  try {
    STEPControl_Reader reader;
    if (reader.ReadFile(iPath) != IFSelect_RetDone) {
      Fail(oMessage, std::string("cannot read ") + iPath);
      return nullptr;
    }
    // Translates every root of the file. OneShape then returns a single root's shape as it is and
    // gathers several into one compound, so one file gives one body.
    reader.TransferRoots();
    TopoDS_Shape s = reader.OneShape();
    // A file can be read correctly and still hold no geometry, which is reported as an error and
    // not returned as an empty body.
    if (!HasContent(s)) {
      Fail(oMessage, "no shape in the file");
      return nullptr;
    }
    return ZOVOccCreateBody(iFactory, s);
  } catch (const Standard_Failure& f) {
    Fail(oMessage, f.GetMessageString());
    return nullptr;
  }
}
