// Faces and edges of a pad's or pocket's result for a draft and fillets applied over it.
#include "ZOVClassMacros.h"
#include "ZOVIDraft.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIREdge.h"
#include "ZOVIRSur.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtPrismDF.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVBRepDecode.h"
#include "ZOVMfBRepServices.h"

namespace {

// Holds a reference to each access for as long as the list lives. It is indexed from 1, like the
// other host lists here, so loops run from 1 to Size() inclusive.
typedef ZOVListValZOVBaseUnknown_var Accesses;

// Gives back the one reference the caller holds on each cell, then empties the list so that no
// released pointer can be reached through it. Use it only on lists whose cells came with a
// reference.
void ReleaseCells(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells) c->Release();
  ioCells.RemoveAll();
}

// Runs a host step; a host error raised there is dropped.
template <class F>
void Guarded(F iStep) {
  // Callers wrap the work on a single item, so one that fails is skipped and the loop around it
  // goes on. Whatever the step had already written through its captured references stays.
  ZOVTry { iStep(); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
}

ZOVISpecObject_var Featurize(ZOVBaseUnknown* iCandidate, ZOVBaseUnknown* iContext) {
  ZOVIFeaturize_var featurize(iCandidate);
  return featurize->Featurize(ZOVBaseUnknown_var(iContext));
}

// A candidate whose feature is not a ZOVIMfRsur adds nothing, so the out list can end up shorter
// than the candidate list and positions in the two need not agree.
void AppendFace(ZOVBaseUnknown* iCandidate, ZOVBaseUnknown* iContext, ZOVListValZOVISpecObject_var& ioOut) {
  ZOVIMfRsur_var face(Featurize(iCandidate, iContext).get());
  if (face) ioOut.Append(ZOVISpecObject_var(face.get()));
}

void AppendEdge(ZOVBaseUnknown* iCandidate, ZOVBaseUnknown* iContext, ZOVListValZOVISpecObject_var& ioOut) {
  ZOVIMfRedge_var edge(Featurize(iCandidate, iContext).get());
  if (edge) ioOut.Append(ZOVISpecObject_var(edge.get()));
}

// True when the out list's last entry (a face or an edge reference) designates the candidate.
bool SameAsLast(const ZOVListValZOVISpecObject_var& iOut, ZOVBaseUnknown* iCandidate, bool iFaces) {
  // Only the last entry is compared, so a repeat is recognised when it follows directly but not
  // when another entry lies between. An empty list gives false, which lets the first candidate in.
  if (iOut.Size() == 0) return false;
  ZOVIMfBRep_var last = iFaces ? ZOVIMfBRep_var(ZOVIMfRsur_var(iOut[iOut.Size()].get()).get())
                               : ZOVIMfBRep_var(ZOVIMfRedge_var(iOut[iOut.Size()].get()).get());
  return last && last->IsSameBRep(iCandidate);
}

// The elementary accesses of an access, each held in the list.
void Elementary(ZOVBaseUnknown* iAccess, Accesses& ioCandidates) {
  ZOVIBRepAccess_var access(iAccess);
  if (!access) return;
  ZOVListPtrZOVIBRepAccess elementary;
  access->GetElementaryAccesses(elementary);
  // The raw pointers arrive with a reference of their own. The list takes its own first and the
  // original is released after that; in the opposite order the access could be destroyed before
  // the list holds it.
  for (ZOVIBRepAccess* e : elementary) {
    ioCandidates.Append(ZOVBaseUnknown_var(e));
    e->Release();
  }
}

void Elementary(const Accesses& iAccesses, Accesses& ioCandidates) {
  // Each access has its own guard, so an error on one does not lose the elementary accesses of
  // those after it.
  for (int i = 1; i <= iAccesses.Size(); ++i) Guarded([&] { Elementary(iAccesses[i].get(), ioCandidates); });
}

// Drops the candidates that are no valid edge; a candidate that is no edge raises the null-pointer error.
void FilterEdges(Accesses& ioCandidates) {
  Accesses kept;
  for (int i = 1; i <= ioCandidates.Size(); ++i) {
    ZOVIREdge_var edge(ioCandidates[i].get());
    if (edge->IsEdgeValid()) kept.Append(ioCandidates[i]);
  }
  ioCandidates = kept;
}

// The edges of the accesses a reference gives in a context, appended.
void EdgesIn(ZOVBaseUnknown* iReference, const ZOVISpecObject_var& iContext, Accesses& ioEdges) {
  // A reference without ZOVIMfBRep, such as the empty start element GetLimitEdges may pass, adds
  // no edge.
  ZOVIMfBRep_var ref(iReference);
  if (!ref) return;
  Accesses accesses;
  Guarded([&] { ref->GetBRepAccesses(iContext, accesses); });
  for (int i = 1; i <= accesses.Size(); ++i)
    Guarded([&] { ZOVIBRepAccess_var(accesses[i].get())->GetEdgeAccesses(ioEdges); });
}

// The B-reps a prism names under a key from an input, through its geometry access.
void FromKey(ZOVBaseUnknown* iPrism, const char* iKey, ZOVBaseUnknown* iInput, Accesses& ioFound) {
  ZOVIMfGeometryAccess_var geometry(iPrism);
  if (geometry) geometry->GetBRepsFromKey(iKey, iInput, ioFound, 3);
}

}  // namespace

// GetLateralFaceBReps finds the raw side-face accesses on which GetLateralFaces and
// GetLateralEdges build; the other queries start from the extrusion and top keys or from the start
// element. Accesses become features only at the end, through AppendFace or AppendEdge. Methods
// with an "o" list empty it first, while those with an "io" list add to what the caller already
// has.
class ZOVPrtPrismDF : public virtual ZOVIPrtPrismDF {
  ZOVDeclareClass;

 public:
  // Takes the cells of the profile's first element in order and keeps the first B-rep each one
  // generated in the prism. A cell that generated none, or whose query failed, leaves no gap. The
  // order matters: GetLateralEdges treats successive entries as neighbours.
  void GetLateralFaceBReps(ZOVListValZOVBaseUnknown_var& oAccesses) override {
    oAccesses.RemoveAll();
    ZOVIPrism_var prism(GetImpl());
    ZOVIPrtProfile_var profile(prism ? prism->GetProfile().get() : nullptr);
    if (!profile || profile->GetNbElements() == 0) return;
    ZOVISpecObject_var element;
    profile->GetElement(1, element);
    ZOVIMfGeometryAccess_var geometry(element.get());
    if (!geometry) return;
    ZOVListPtrZOVCell cells;
    geometry->GetCells(cells);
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

  // The unnamed integer has no effect. Inputs that in turn lead to faces A, A, B, A add A, B, A,
  // because a face is skipped only when it equals the entry just before it.
  void GetFacesExtrudedFrom(const ZOVListValZOVISpecObject_var& iInputs, int, ZOVListValZOVISpecObject_var& ioFaces) override {
    for (int i = 1; i <= iInputs.Size(); ++i) {
      Accesses found;
      Guarded([&] { FromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[i].get(), found); });
      for (int k = 1; k <= found.Size(); ++k) {
        ZOVIRSur_var face(found[k].get());
        if (SameAsLast(ioFaces, face.get(), true)) continue;
        AppendFace(face.get(), GetImpl(), ioFaces);
      }
    }
  }

  // Intersects each side face with the next one and the last with the first: four faces give the
  // pairs 1-2, 2-3, 3-4 and 4-1. The cell a pair shares in the result body is decoded to an
  // access, split into elementary ones and filtered.
  void GetLateralEdges(const ZOVISpecObject_var& iContext, ZOVListValZOVISpecObject_var& oEdges) override {
    oEdges.RemoveAll();
    Accesses lateral;
    GetLateralFaceBReps(lateral);
    ZOVIGeometricalElement_var geometry(GetImpl());
    ZOVIMfGeometryAccess_var access(GetImpl());
    ZOVBody* body = geometry ? dynamic_cast<ZOVBody*>(geometry->GetBodyResult().get()) : nullptr;
    if (!body || !access) return;
    const int n = lateral.Size();
    Accesses candidates;
    for (int i = 1; i <= n; ++i) {
      ZOVListPtrZOVCell a, b, common;
      access->GetAccessCells(lateral[i].get(), a);
      access->GetAccessCells(lateral[i == n ? 1 : i + 1].get(), b);
      // An access without cells, or whose first cell is no face, leaves a null here; common then
      // stays empty and the pair gives no edge.
      ZOVFace* first = a.Size() ? dynamic_cast<ZOVFace*>(a[1]) : nullptr;
      ZOVFace* second = b.Size() ? dynamic_cast<ZOVFace*>(b[1]) : nullptr;
      if (first && second) body->GetCommonCells(first, second, common);
      if (common.Size()) {
        ZOVIBRepAccess_var decoded;
        Guarded([&] { decoded = ZOVBRepDecodeCellInBody(common[1], body, GetImpl()); });
        if (decoded) Guarded([&] { Elementary(decoded.get(), candidates); });
      }
      // The three lists are filled anew for each pair, so their cells are given back on every
      // turn, whether or not an edge was found.
      ReleaseCells(a);
      ReleaseCells(b);
      ReleaseCells(common);
    }
    FilterEdges(candidates);
    for (int i = 1; i <= candidates.Size(); ++i) AppendEdge(candidates[i].get(), iContext.get(), oEdges);
  }

  void GetLateralEdgesOfContours(const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iInputs,
                                 const ZOVRawCollint& iSizes, ZOVListValZOVISpecObject_var& ioEdges) override {
    // iSizes holds the number of inputs in each contour, laid end to end in iInputs. While
    // walking, s is the count of inputs before the current contour and e the index of its last
    // one. Sizes 3 and 2 give the pairs 1-2, 2-3, 3-1 and then 4-5.
    int n = iInputs.Size();
    if (n == 0 || iSizes.Size() == 0) return;
    bool draft = ZOVIDraft_var(iContext.get()) != NULL_var;
    int contour = 1, s = 0, e = iSizes[1];
    for (int i = 1; i <= n; ++i) {
      int j = 0;
      // The closing pair needs more than two inputs in the contour: with two, 1-2 has already been
      // taken and 2-1 would give it again. A lone input in a lone contour is paired with itself.
      if (i < e) j = i + 1;
      else if (i == e && e - s > 2) j = s + 1;
      if (n == 1 && iSizes[1] == 1) j = 1;
      if (j >= 1 && j <= n) {
        Accesses decoded, candidates;
        // Both lookups and the decoding share one guard, so an error in either lookup leaves this
        // pair without edges.
        Guarded([&] {
          Accesses first, second;
          FromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[i].get(), first);
          FromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[j].get(), second);
          ZOVBRepDecode(first, second, GetImpl(), decoded);
        });
        // A draft context gets the elementary accesses, any other context the decoded ones as they
        // are. Both go through the same filter and lose their duplicates before becoming features.
        if (draft) Elementary(decoded, candidates);
        else candidates = decoded;
        FilterEdges(candidates);
        candidates.RemoveDuplicates();
        for (int k = 1; k <= candidates.Size(); ++k) AppendEdge(candidates[k].get(), iContext.get(), ioEdges);
      }
      // Moves to the next contour once its last input is done. With sizes 3 and 2, s goes from 0
      // to 3 and e from 3 to 5. Inputs beyond the last contour keep j at 0 and give nothing.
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
    // The boundary cells of the top are decoded against the feature that leaves the current
    // context, or against the prism itself when there is none.
    ZOVIGeometricalElement_var leaving(out ? static_cast<ZOVBaseUnknown*>(out.get()) : GetImpl());
    Accesses top;
    Guarded([&] { ZOVBRepDecode(GetImpl(), MfKeyTop, top); });
    // A failed decoding ends here too, since the guard leaves the list empty; oEdges has already
    // been cleared.
    if (top.Size() == 0) return;
    ZOVListPtrZOVCell boundary;
    ZOVIBRepAccess_var(top[1].get())->GetBoundaryCells(1, boundary);
    Accesses candidates;
    for (ZOVCell* cell : boundary) {
      ZOVIBRepAccess_var decoded;
      Guarded([&] { decoded = ZOVBRepDecode(cell, leaving.get()); });
      if (decoded) Guarded([&] { Elementary(decoded.get(), candidates); });
    }
    ReleaseCells(boundary);
    FilterEdges(candidates);
    for (int i = 1; i <= candidates.Size(); ++i) AppendEdge(candidates[i].get(), iContext.get(), oEdges);
  }

  void GetTopEdgesOfInputs(const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iInputs,
                           ZOVListValZOVISpecObject_var& ioEdges) override {
    for (int i = 1; i <= iInputs.Size(); ++i) {
      Accesses decoded, candidates;
      // Decoding the input's side faces together with the top gives the edges where they meet.
      Guarded([&] {
        Accesses lateral, top;
        FromKey(GetImpl(), MfKeyExtrudedFrom, iInputs[i].get(), lateral);
        ZOVBRepDecode(GetImpl(), MfKeyTop, top);
        ZOVBRepDecode(lateral, top, GetImpl(), decoded);
      });
      Elementary(decoded, candidates);
      for (int k = 1; k <= candidates.Size(); ++k) {
        ZOVIREdge_var edge(candidates[k].get());
        if (SameAsLast(ioEdges, edge.get(), false)) continue;
        AppendEdge(edge.get(), iContext.get(), ioEdges);
      }
    }
  }

  void GetLimitEdges(const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iFaces,
                     ZOVListValZOVISpecObject_var& ioEdges) override {
    // Keeps the start element's edges that match an edge of one of the given faces. The feature is
    // made from the start element's edge, not from the face's.
    ZOVIPrism_var prism(GetImpl());
    ZOVISpecObject_var start = prism ? prism->GetStartElement() : ZOVISpecObject_var();
    Accesses limit, faceEdges;
    EdgesIn(start.get(), iContext, limit);
    for (int i = 1; i <= iFaces.Size(); ++i) EdgesIn(iFaces[i].get(), iContext, faceEdges);
    for (int f = 1; f <= faceEdges.Size(); ++f)
      for (int l = 1; l <= limit.Size(); ++l) {
        ZOVIBRepAccess_var edge(limit[l].get());
        if (!edge->MatchesEdge(faceEdges[f].get()) || !ZOVIREdge_var(edge.get())->IsEdgeValid()) continue;
        bool known = false;
        // Searches the whole list, the caller's earlier entries included, because two faces can
        // match the same edge at positions far apart, which SameAsLast would not notice.
        for (int k = 1; k <= ioEdges.Size() && !known; ++k) {
          ZOVIMfRedge_var entry(ioEdges[k].get());
          known = entry && entry->IsSameBRep(edge.get());
        }
        if (!known) AppendEdge(edge.get(), iContext.get(), ioEdges);
      }
  }
};

ZOVImplementClass(ZOVPrtPrismDF, BOAImplementation, ZOVIPrtPrismDF, "Prism");
ZOVImplementBOA(ZOVIPrtPrismDF, ZOVPrtPrismDF);
