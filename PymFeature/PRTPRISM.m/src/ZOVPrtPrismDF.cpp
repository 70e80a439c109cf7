// Faces and edges of a pad's or pocket's result for a draft and fillets applied over it.
#include "ZOVClassMacros.h"
#include "ZOVIDraft.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtPrismDF.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMfBRepServices.h"

namespace {

typedef ZOVListValZOVBaseUnknown_var Accesses;

void ReleaseCells(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells) c->Release();
  ioCells.RemoveAll();
}

// Runs a host step; a host error raised there is dropped.
template <class F>
void Guarded(F iStep) {
  ZOVTry { iStep(); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
}

ZOVISpecObject_var Featurize(ZOVBaseUnknown* iCandidate, ZOVBaseUnknown* iContext) {
  ZOVIFeaturize_var featurize(iCandidate);
  return featurize->Featurize(ZOVBaseUnknown_var(iContext));
}

void AppendFace(ZOVBaseUnknown* iCandidate, ZOVBaseUnknown* iContext, ZOVListValZOVISpecObject_var& ioOut) {
  ZOVIMfRsur_var face(Featurize(iCandidate, iContext).get());
  if (face) ioOut.Append(ZOVISpecObject_var(face.get()));
}

void AppendEdge(ZOVBaseUnknown* iCandidate, ZOVBaseUnknown* iContext, ZOVListValZOVISpecObject_var& ioOut) {
  ZOVIMfRedge_var edge(Featurize(iCandidate, iContext).get());
  if (edge) ioOut.Append(ZOVISpecObject_var(edge.get()));
}

// True when the out list's last entry designates the candidate.
bool SameAsLast(const ZOVListValZOVISpecObject_var& iOut, ZOVBaseUnknown* iCandidate) {
  return iOut.Size() > 0 && ZOVMfIsSameBRep(iOut[iOut.Size()].get(), iCandidate);
}

void Elementary(const Accesses& iAccesses, Accesses& ioCandidates) {
  for (int i = 1; i <= iAccesses.Size(); ++i)
    Guarded([&] { ZOVMfGetElementaryAccesses(iAccesses[i].get(), ioCandidates); });
}

// Drops the candidates that are no valid edge; a candidate that is no edge raises the null-pointer error.
void FilterEdges(Accesses& ioCandidates) {
  Accesses kept;
  for (int i = 1; i <= ioCandidates.Size(); ++i) {
    ZOVIBRepAccess_var edge(ioCandidates[i].get());
    if (!edge || edge->GetDimension() != 1) ZOVThrow(new ZOVErrNullPointer());
    if (ZOVMfIsEdgeValid(ioCandidates[i].get())) kept.Append(ioCandidates[i]);
  }
  ioCandidates = kept;
}

// Edges of the cells a reference designates in a context, appended with one reference each.
void EdgesIn(ZOVBaseUnknown* iReference, const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioEdges) {
  ZOVIMfBRep_var ref(iReference);
  if (!ref) return;
  ZOVListPtrZOVCell cells;
  ref->ListCells(iContext, cells);
  for (ZOVCell* c : cells) {
    ZOVListPtrZOVCell border;
    if (c->GetDimension() == 2) c->GetBorderCells(border);
    else if (c->GetDimension() == 1) border.Append(c);
    for (ZOVCell* e : border) {
      bool known = false;
      for (ZOVCell* k : ioEdges) known = known || k->IsSameCell(e);
      if (known) continue;
      e->AddRef();
      ioEdges.Append(e);
    }
  }
  ReleaseCells(cells);
}

}  // namespace

class ZOVPrtPrismDF : public virtual ZOVIPrtPrismDF {
  ZOVDeclareClass;

 public:
  void GetLateralFaceBReps(ZOVListValZOVBaseUnknown_var& oAccesses) override {
    oAccesses.RemoveAll();
    ZOVIPrism_var prism(GetImpl());
    ZOVIPrtProfile_var profile(prism ? prism->GetProfile().get() : nullptr);
    if (!profile || profile->GetNbElements() == 0) return;
    ZOVISpecObject_var element;
    profile->GetElement(1, element);
    if (!element) return;
    ZOVListPtrZOVCell cells;
    ZOVMfGetElementCells(element.get(), cells);
    for (ZOVCell* cell : cells) {
      Accesses generated;
      Guarded([&] { ZOVGetGeneratedBReps(GetImpl(), element.get(), cell, generated); });
      if (generated.Size() > 0) oAccesses.Append(generated[1]);
    }
    ReleaseCells(cells);
  }

  void GetLateralFaces(ZOVListValZOVISpecObject_var& oFaces) override {
    oFaces.RemoveAll();
    Accesses lateral;
    GetLateralFaceBReps(lateral);
    for (int i = 1; i <= lateral.Size(); ++i) AppendFace(lateral[i].get(), GetImpl(), oFaces);
  }

  void GetFacesExtrudedFrom(const ZOVListValZOVISpecObject_var& iInputs, int, ZOVListValZOVISpecObject_var& ioFaces) override {
    for (int i = 1; i <= iInputs.Size(); ++i) {
      Accesses found;
      Guarded([&] { ZOVMfGetBRepsFromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[i].get(), found); });
      for (int k = 1; k <= found.Size(); ++k) {
        if (SameAsLast(ioFaces, found[k].get())) continue;
        AppendFace(found[k].get(), GetImpl(), ioFaces);
      }
    }
  }

  void GetLateralEdges(const ZOVISpecObject_var& iContext, ZOVListValZOVISpecObject_var& oEdges) override {
    oEdges.RemoveAll();
    Accesses lateral;
    GetLateralFaceBReps(lateral);
    ZOVIGeometricalElement_var geometry(GetImpl());
    ZOVBody* body = geometry ? dynamic_cast<ZOVBody*>(geometry->GetBodyResult().get()) : nullptr;
    if (!body) return;
    int n = lateral.Size();
    Accesses candidates;
    for (int i = 1; i <= n; ++i) {
      ZOVListPtrZOVCell a, b, common;
      ZOVIBRepAccess_var(lateral[i].get())->GetCells(a);
      ZOVIBRepAccess_var(lateral[i == n ? 1 : i + 1].get())->GetCells(b);
      if (a.Size() && b.Size()) ZOVMfGetCommonCells(a[1], b[1], common);
      if (common.Size()) {
        ZOVIBRepAccess_var decoded;
        Guarded([&] { decoded = ZOVBRepDecode(GetImpl(), common[1], body); });
        if (decoded) Guarded([&] { ZOVMfGetElementaryAccesses(decoded.get(), candidates); });
      }
      ReleaseCells(a);
      ReleaseCells(b);
      ReleaseCells(common);
    }
    FilterEdges(candidates);
    for (int i = 1; i <= candidates.Size(); ++i) AppendEdge(candidates[i].get(), iContext.get(), oEdges);
  }

  void GetLateralEdgesOfContours(const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iInputs,
                                 const ZOVRawCollint& iSizes, ZOVListValZOVISpecObject_var& ioEdges) override {
    int n = iInputs.Size();
    if (n == 0 || iSizes.Size() == 0) return;
    bool draft = ZOVIDraft_var(iContext.get()) != NULL_var;
    int contour = 1, s = 0, e = iSizes[1];
    for (int i = 1; i <= n; ++i) {
      int j = 0;
      if (i < e) j = i + 1;
      else if (i == e && e - s > 2) j = s + 1;
      if (n == 1 && iSizes[1] == 1) j = 1;
      if (j >= 1 && j <= n) {
        Accesses candidates;
        Guarded([&] {
          Accesses first, second, decoded;
          ZOVMfGetBRepsFromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[i].get(), first);
          ZOVMfGetBRepsFromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[j].get(), second);
          ZOVBRepDecodeBetween(first, second, decoded);
          if (draft) Elementary(decoded, candidates);
          else candidates = decoded;
        });
        FilterEdges(candidates);
        candidates.RemoveDuplicates();
        for (int k = 1; k <= candidates.Size(); ++k) AppendEdge(candidates[k].get(), iContext.get(), ioEdges);
      }
      if (i == e && i < n && contour < iSizes.Size()) {
        s = e;
        e += iSizes[++contour];
      }
    }
  }

  void GetTopEdges(const ZOVISpecObject_var& iContext, ZOVListValZOVISpecObject_var& oEdges) override {
    oEdges.RemoveAll();
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    ZOVISpecObject_var out = inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
    ZOVBaseUnknown* leaving = out ? static_cast<ZOVBaseUnknown*>(out.get()) : GetImpl();
    Accesses top;
    Guarded([&] { ZOVMfGetBRepsFromKey(GetImpl(), MfKeyTop, nullptr, top); });
    if (top.Size() == 0) return;
    ZOVListPtrZOVCell boundary;
    ZOVMfGetBoundaryCells(top[1].get(), leaving, boundary);
    Accesses candidates;
    for (ZOVCell* cell : boundary) {
      ZOVIBRepAccess_var decoded;
      Guarded([&] { decoded = ZOVBRepDecode(cell, leaving); });
      if (decoded) Guarded([&] { ZOVMfGetElementaryAccesses(decoded.get(), candidates); });
    }
    ReleaseCells(boundary);
    FilterEdges(candidates);
    for (int i = 1; i <= candidates.Size(); ++i) AppendEdge(candidates[i].get(), iContext.get(), oEdges);
  }

  void GetTopEdgesOfInputs(const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iInputs,
                           ZOVListValZOVISpecObject_var& ioEdges) override {
    for (int i = 1; i <= iInputs.Size(); ++i) {
      Accesses decoded, candidates;
      Guarded([&] {
        Accesses lateral, top;
        ZOVMfGetBRepsFromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[i].get(), lateral);
        ZOVMfGetBRepsFromKey(GetImpl(), MfKeyTop, nullptr, top);
        ZOVBRepDecodeBetween(lateral, top, decoded);
      });
      Elementary(decoded, candidates);
      for (int k = 1; k <= candidates.Size(); ++k) {
        if (SameAsLast(ioEdges, candidates[k].get())) continue;
        AppendEdge(candidates[k].get(), iContext.get(), ioEdges);
      }
    }
  }

  void GetLimitEdges(const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iFaces,
                     ZOVListValZOVISpecObject_var& ioEdges) override {
    ZOVIPrism_var prism(GetImpl());
    ZOVISpecObject_var start = prism ? prism->GetStartElement() : ZOVISpecObject_var();
    ZOVBaseUnknown* context = iContext ? static_cast<ZOVBaseUnknown*>(iContext.get()) : GetImpl();
    ZOVListPtrZOVCell limit, faceEdges;
    Guarded([&] { EdgesIn(start.get(), iContext, limit); });
    for (int i = 1; i <= iFaces.Size(); ++i) Guarded([&] { EdgesIn(iFaces[i].get(), iContext, faceEdges); });
    for (ZOVCell* f : faceEdges)
      for (ZOVCell* l : limit) {
        if (!l->IsSameCell(f)) continue;
        ZOVIBRepAccess_var decoded;
        Guarded([&] { decoded = ZOVBRepDecode(l, context); });
        if (!decoded || !ZOVMfIsEdgeValid(decoded.get())) continue;
        bool known = false;
        for (int k = 1; k <= ioEdges.Size() && !known; ++k) known = ZOVMfIsSameBRep(ioEdges[k].get(), decoded.get());
        if (!known) AppendEdge(decoded.get(), context, ioEdges);
      }
    ReleaseCells(limit);
    ReleaseCells(faceEdges);
  }
};

ZOVImplementClass(ZOVPrtPrismDF, BOAImplementation, ZOVIPrtPrismDF, "Prism");
ZOVImplementBOA(ZOVIPrtPrismDF, ZOVPrtPrismDF);
