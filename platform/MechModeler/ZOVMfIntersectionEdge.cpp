// Intersection edges over feature operands.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMetaClass.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVMfBrepTools.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"
#include "ZOVTopology.h"

namespace {

// Models the edge where the faces of two groups of features meet, stored as operand lists on a
// spec object rather than as a fixed cell. To resolve it, each operand becomes a "#N:" prefix, and
// the edges of a feature's result are searched for one whose two faces are named after opposite
// groups. Edges shaped by a blend take another path: they carry a nonzero kind and an initial
// edge, and resolution is handed to that edge. Picking an edge works the other way, from the names
// on its faces back to the features that made them. The same name matching serves the face
// searches at the end.
const char kType[] = "MfIntersectionEdge";
const char kFirst[] = "FirstOperands";
const char kSecond[] = "SecondOperands";
const char kMode[] = "ResolveMode";
const char kC1[] = "C1Mode";
const char kFunctional[] = "ResolveFunctionalObject";
const char kKind[] = "IntersectionType";
const char kInit[] = "InitialBRep";
// Added by CreateIntersectionEdgeAt to plain edges. Blend corner edges do without it, because
// their initial edge knows its selecting feature.
const char kPicked[] = "PickedOn";

// Null until ZOVMfSetBlendFeatureTest is called. Until then no feature counts as a blend and
// picked edges are recorded as plain ones.
ZOVMfBlendFeatureTest g_isBlend = nullptr;

// The object held under the key, or empty.
ZOVISpecObject_var Held(ZOVSpecObject* iSelf, const char* iName) {
  // An attribute that was not added and one that was added but holds no value both give an empty
  // handle, so callers need to test just the result.
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(iName);
  if (!iSelf || !iSelf->HasAttribute(key) || !iSelf->TestAttributeValue(key)) return ZOVISpecObject_var();
  return iSelf->GetSpecObject(key);
}

// Gives 0 for a plain edge, which has no kind attribute, and for a null object.
// CreateBlendCornerEdge stores 1 or 2, so callers use the value as a yes/no test for "has an
// initial edge".
int KindOf(ZOVSpecObject* iSelf) {
  int kind = 0;
  if (iSelf && iSelf->HasAttribute(ZOVSpecAttrKeyOf(kKind))) iSelf->GetIntegerValue(ZOVSpecAttrKeyOf(kKind), kind);
  return kind;
}

// The constructor of the static g_lateType declares the type name during static initialisation, so
// no explicit registration call is needed before edges are created.
struct LateType {
  LateType() { ZOVDeclareLateType(kType, nullptr); }
} g_lateType;

// "#N:" of each operand: the start of the names of the cells its report created.
std::vector<std::string> Prefixes(ZOVSpecObject* iEdge, const char* iList) {
  // An operand without a report is left out, so the result can be shorter than the list or empty.
  // The closing colon matters: "#1:" does not match a name that starts with "#12:".
  std::vector<std::string> prefixes;
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(iList);
  int n = iEdge->HasAttribute(key) ? iEdge->GetListSize(key) : 0;
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var operand = iEdge->GetSpecObject(key, i);
    ZOVMfProcReportExt* report = operand ? ZOVMfProcReportExt::Of(operand.get()) : nullptr;
    if (report) prefixes.push_back("#" + std::to_string(report->GetNamingIdentifier()) + ":");
  }
  return prefixes;
}

// One match between any name of the face and any prefix is enough. A face that several features
// worked on can therefore count for both groups. With the prefix "#4:", the identity "#4:Side"
// matches and "#41:Side" does not. A missing report or unreadable names count as no match, not as
// an error.
bool NamedAfter(ZOVMfProcReportExt* iReport, ZOVCell* iFace, const std::vector<std::string>& iPrefixes) {
  ZOVListValZOVUnicodeString names;
  if (!iReport || FAILED(iReport->GetCellNames(iFace, names, MfResultReport))) return false;
  for (int i = 1; i <= names.Size(); ++i) {
    const std::string identity = ZOVMfNaming::Identity(names[i].str());
    for (const std::string& p : iPrefixes)
      if (identity.compare(0, p.size(), p) == 0) return true;
  }
  return false;
}

}  // namespace

// Holds no data of its own: each method reads the attributes of the extended object again, so
// changes made through the free functions below take effect at once.
class ZOVMfIntersectionEdgeImpl : public virtual ZOVIMfIntersectionEdge, public virtual ZOVIMfBRepFeature {
  ZOVDeclareClass;

 public:
  HRESULT GetIntersectionEdgeType(int& oType) override {
    oType = KindOf(ZOVSpecObject::NativeOf(GetImpl()));
    return S_OK;
  }
  // Appends to both lists in step, one orientation for each edge. Callers release the edges they
  // receive, as IsIntersectionSameResult does. E_FAIL means the search could not be made; S_OK
  // with nothing appended means it was made and no edge matched.
  HRESULT GetIntersectionEdgesOriented(ZOVListPtrZOVEdge& ioEdges, ZOVRawCollint& ioOrientations,
                                       const ZOVISpecObject_var& iFeature) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    // A blend corner: its initial edge, found again in the feature's result.
    if (ZOVIMfRedge_var own = ZOVIMfRedge_var(KindOf(self) ? Held(self, kInit).get() : nullptr)) {
      // The caller's feature takes precedence; without one the edge is looked up in the feature it
      // was picked in.
      ZOVISpecObject_var context = iFeature ? iFeature : own->GetSelectingFeature();
      ZOVListPtrZOVEdge edges;
      ZOVRawCollint orientations;
      if (FAILED(own->GetEdges(context, edges, &orientations))) return E_FAIL;
      for (int i = 1; i <= edges.Size(); ++i) {
        ioEdges.Append(edges[i]);
        // Keeps the two lists equally long: with three edges and two orientations, the third edge
        // gets 1.
        ioOrientations.Append(i <= orientations.Size() ? orientations[i] : 1);
      }
      return S_OK;
    }
    // Without a feature: the one whose result the edge was picked in.
    ZOVSpecObject* feature = ZOVMfNaming::FeatureOf(iFeature ? iFeature.get() : Held(self, kPicked).get());
    ZOVBody* body = feature ? ZOVMfNaming::GetBody(feature) : nullptr;
    ZOVMfProcReportExt* report = feature ? ZOVMfProcReportExt::Of(feature) : nullptr;
    // The body supplies the edges and the report supplies the face names, so the search needs
    // both.
    if (!self || !body || !report) return E_FAIL;
    const std::vector<std::string> first = Prefixes(self, kFirst), second = Prefixes(self, kSecond);
    // A side without a usable prefix could match no face, so this is reported as a failure instead
    // of an empty result.
    if (first.empty() || second.empty()) return E_FAIL;
    int n = body->GetNbCells(1);
    for (int i = 1; i <= n; ++i) {
      ZOVCell* edge = body->GetCell(1, i);
      ZOVListPtrZOVCell faces;
      edge->GetBoundedCells(faces);
      // An edge with one face, or with more than two, cannot be read as one face from each group.
      if (faces.Size() != 2) continue;
      // The order of the two faces is not tied to the order of the operands, so both pairings are
      // tried. With first "#3:" and second "#7:", faces named (#7, #3) match as well as (#3, #7).
      const bool between = (NamedAfter(report, faces[1], first) && NamedAfter(report, faces[2], second)) ||
                           (NamedAfter(report, faces[2], first) && NamedAfter(report, faces[1], second));
      if (!between) continue;
      // Takes the reference that the caller will release; without it that release would drop one
      // belonging to the body.
      edge->AddRef();
      ioEdges.Append(static_cast<ZOVEdge*>(edge));
      ioOrientations.Append(1);
    }
    return S_OK;
  }
  HRESULT GetFirstOperands(ZOVListValZOVISpecObject_var& ioOperands) override { return List(kFirst, ioOperands); }
  HRESULT GetSecondOperands(ZOVListValZOVISpecObject_var& ioOperands) override { return List(kSecond, ioOperands); }
  // Empty for a plain edge. GetResolutionMode relies on this to tell the two sorts apart.
  ZOVISpecObject_var GetInitialBRep() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    return KindOf(self) ? Held(self, kInit) : ZOVISpecObject_var();
  }
  // The attribute is added on first use, so an edge whose mode was not set has none and GetC1Mode
  // reads 0 for it.
  HRESULT SetC1Mode(int iMode) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kC1))) self->AddAttribute(kC1, tk_integer, sp_NEUTRAL);
    return self->SetInteger(ZOVSpecAttrKeyOf(kC1), iMode);
  }
  int GetC1Mode() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    int mode = 0;
    if (self && self->HasAttribute(ZOVSpecAttrKeyOf(kC1))) self->GetIntegerValue(ZOVSpecAttrKeyOf(kC1), mode);
    return mode;
  }
  // Reports the mode in force, not simply the stored one. A plain edge gives MfResolveEdges
  // whatever SetIntersectionResolveMode stored; the stored number counts once there is an initial
  // edge. GetIntersectionResolveMode reads the stored number for both sorts. The output is set
  // before the null test, so it is defined even on E_FAIL.
  HRESULT GetResolutionMode(int& oMode) override {
    oMode = MfResolveEdges;
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    if (!GetInitialBRep()) return S_OK;
    oMode = MfResolveMeetingLine;
    if (self->HasAttribute(ZOVSpecAttrKeyOf(kMode))) self->GetIntegerValue(ZOVSpecAttrKeyOf(kMode), oMode);
    return S_OK;
  }

  // ZOVIMfBRepFeature
  // The feature the edge was picked in (empty for one made over operands only).
  ZOVISpecObject_var GetSelectingFeature() override {
    // If the initial edge does not answer as a BRep feature, the picked feature is used, as for a
    // plain edge.
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVIMfBRepFeature_var own(KindOf(self) ? Held(self, kInit).get() : nullptr);
    return own ? own->GetSelectingFeature() : Held(self, kPicked);
  }
  // Stricter than GetIntersectionEdgesOriented: finding no edge is an error here and is thrown, so
  // a returned list holds at least one cell.
  ZOVListPtrZOVCell* GetCells(const ZOVISpecObject_var& iContext) override {
    ZOVListPtrZOVEdge edges;
    ZOVRawCollint orientations;
    if (FAILED(GetIntersectionEdgesOriented(edges, orientations, iContext)) || !edges.Size()) {
      for (ZOVEdge* e : edges) e->Release();
      ZOVThrow(new ZOVReportInternalError("MfBRepBroken", "IntersectionEdge", ""));
    }
    // The references held on the edges move into the new list without a further AddRef. The caller
    // owns both the list and those references.
    auto* cells = new ZOVListPtrZOVCell;
    for (ZOVEdge* e : edges) cells->Append(e);
    return cells;
  }
  // Another intersection edge of the same kind: blend corners of the same initial edge, plain ones
  // over the same operands.
  int IsSameAs(ZOVBaseUnknown* iOther) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    // Asking for the interface first screens out null and objects that are not intersection edges,
    // before their attributes are read.
    ZOVSpecObject* other = ZOVIMfIntersectionEdge_var(iOther) ? ZOVSpecObject::NativeOf(iOther) : nullptr;
    if (!self || !other) return 0;
    if (self == other) return 1;
    if (KindOf(self) != KindOf(other)) return 0;
    // For blend corners the initial edges decide alone; the operand lists are not compared.
    if (KindOf(self)) {
      ZOVISpecObject_var a = Held(self, kInit), b = Held(other, kInit);
      return a && b && ZOVMfIsSameBRep(a.get(), b.get()) ? 1 : 0;
    }
    // Each side is compared with the same side of the other edge, so swapped operands count as
    // different: A against B is not the same as B against A, although both may resolve to one
    // edge. IsIntersectionSameResult compares the resolved cells instead.
    for (const char* side : {kFirst, kSecond}) {
      ZOVListValZOVISpecObject_var mine, theirs;
      List(self, side, mine);
      List(other, side, theirs);
      // An edge with an empty side equals nothing but itself. The size test also keeps {A} from
      // passing as {A, B}; the order within a side does not matter.
      if (!mine.Size() || mine.Size() != theirs.Size()) return 0;
      for (int i = 1; i <= mine.Size(); ++i)
        if (!theirs.Locate(mine[i])) return 0;
    }
    return 1;
  }

 private:
  // Requires a non-null object; the member overload below checks that first. Appends without
  // clearing what the list already holds.
  static void List(ZOVSpecObject* iSelf, const char* iName, ZOVListValZOVISpecObject_var& ioOperands) {
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(iName);
    int n = iSelf->HasAttribute(key) ? iSelf->GetListSize(key) : 0;
    for (int i = 1; i <= n; ++i) ioOperands.Append(iSelf->GetSpecObject(key, i));
  }

  HRESULT List(const char* iName, ZOVListValZOVISpecObject_var& ioOperands) {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    List(self, iName, ioOperands);
    return S_OK;
  }
};

// Binds the class to objects of the type named by kType. The next two lines bind the interfaces it
// implements, one line each, so an added interface needs its own line too.
ZOVImplementClass(ZOVMfIntersectionEdgeImpl, CodeExtension, ZOVBaseUnknown, kType);
ZOVImplementBOA(ZOVIMfIntersectionEdge, ZOVMfIntersectionEdgeImpl);
ZOVImplementBOA(ZOVIMfBRepFeature, ZOVMfIntersectionEdgeImpl);

namespace {
// A new intersection edge without operands in the container of the object.
ZOVSpecObject* MakeIntersectionEdge(ZOVSpecContainer* iContainer, ZOVISpecObject_var& oMade) {
  // The edge gets empty operand lists and the stored mode 1. The attributes for kind, initial
  // edge, C1 mode, picked feature and functional object are left off and added where they are
  // needed, since their absence has a meaning to the readers above.
  ZOVSpecObject* made = ZOVSpecObject::Create(kType, iContainer);
  oMade = ZOVSpecObject::Dispatch(made);
  // The handle in oMade keeps the object alive from here on, so the reference from Create is given
  // back. The returned pointer is borrowed and is good for as long as the handle, or another
  // owner, holds the object.
  static_cast<ZOVISpecObject*>(made)->Release();
  made->AddAttribute(kFirst, tk_list, tk_specobject, sp_IN);
  made->AddAttribute(kSecond, tk_list, tk_specobject, sp_IN);
  made->AddAttribute(kMode, tk_integer, sp_NEUTRAL);
  made->SetInteger(ZOVSpecAttrKeyOf(kMode), 1);
  return made;
}

HRESULT SetOperands(const ZOVIMfIntersectionEdge_var& iEdge, const char* iSide,
                    const ZOVListValZOVISpecObject_var& iOperands) {
  ZOVSpecObject* self = iEdge ? ZOVSpecObject::NativeOf(iEdge.get()) : nullptr;
  if (!self) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(iSide);
  // Clearing first makes this a replacement: the loop adds one entry per call and would otherwise
  // extend the old list. Null entries are skipped. If nothing is left, the edge cannot be resolved
  // until operands are set again.
  self->UnsetAttributeValue(key);
  for (int i = 1; i <= iOperands.Size(); ++i)
    if (iOperands[i]) self->SetSpecObject(key, iOperands[i].get(), 0, 0);
  return S_OK;
}
}  // namespace

ZOVISpecObject_var CreateIntersectionEdge(const ZOVListValZOVISpecObject_var& iFirst,
                                          const ZOVListValZOVISpecObject_var& iSecond) {
  ZOVISpecObject_var result;
  // Both sides are required, because an edge with an empty side could not be resolved. The result
  // is empty in that case and no object is created.
  if (!iFirst.Size() || !iSecond.Size()) return result;
  // The new edge goes into the container of the first operand of the first side.
  ZOVSpecObject* owner = ZOVSpecObject::NativeOf(iFirst[1].get());
  ZOVSpecObject* made = owner ? MakeIntersectionEdge(owner->GetContainer(), result) : nullptr;
  if (!made) return result;
  for (int i = 1; i <= iFirst.Size(); ++i) made->SetSpecObject(ZOVSpecAttrKeyOf(kFirst), iFirst[i].get(), 0, 0);
  for (int i = 1; i <= iSecond.Size(); ++i) made->SetSpecObject(ZOVSpecAttrKeyOf(kSecond), iSecond[i].get(), 0, 0);
  return result;
}

// Neither argument is used. The edge comes without operands, so SetFirstOperands and
// SetSecondOperands must both be called before it can be resolved.
ZOVISpecObject_var ZOVMfPrtContainer::CreateIntersectionEdge(int, const ZOVISpecObject_var&) {
  ZOVISpecObject_var result;
  MakeIntersectionEdge(this, result);
  return result;
}

HRESULT SetFirstOperands(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVListValZOVISpecObject_var& iOperands) {
  return SetOperands(iEdge, kFirst, iOperands);
}

HRESULT SetSecondOperands(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVListValZOVISpecObject_var& iOperands) {
  return SetOperands(iEdge, kSecond, iOperands);
}

HRESULT SetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int iMode) {
  ZOVSpecObject* self = iEdge ? ZOVSpecObject::NativeOf(iEdge.get()) : nullptr;
  return self ? self->SetInteger(ZOVSpecAttrKeyOf(kMode), iMode) : E_FAIL;
}

HRESULT SetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int iMode,
                                   const ZOVISpecObject_var& iFunctional) {
  ZOVSpecObject* self = iEdge ? ZOVSpecObject::NativeOf(iEdge.get()) : nullptr;
  if (!self) return E_FAIL;
  if (!self->HasAttribute(ZOVSpecAttrKeyOf(kFunctional))) self->AddAttribute(kFunctional, tk_specobject, sp_NEUTRAL);
  // Passing no object clears one set earlier but leaves the attribute in place, which is why the
  // getter below tests for a value as well as for the attribute.
  if (iFunctional) self->SetSpecObject(ZOVSpecAttrKeyOf(kFunctional), iFunctional.get());
  else self->UnsetAttributeValue(ZOVSpecAttrKeyOf(kFunctional));
  return SetIntersectionResolveMode(iEdge, iMode);
}

ZOVISpecObject_var GetIntersectionResolveFunctionalObject(const ZOVIMfIntersectionEdge_var& iEdge) {
  ZOVSpecObject* self = iEdge ? ZOVSpecObject::NativeOf(iEdge.get()) : nullptr;
  if (!self || !self->HasAttribute(ZOVSpecAttrKeyOf(kFunctional)) || !self->TestAttributeValue(ZOVSpecAttrKeyOf(kFunctional)))
    return ZOVISpecObject_var();
  return self->GetSpecObject(ZOVSpecAttrKeyOf(kFunctional));
}

HRESULT GetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int& oMode) {
  ZOVSpecObject* self = iEdge ? ZOVSpecObject::NativeOf(iEdge.get()) : nullptr;
  if (!self) return E_FAIL;
  // The same value that MakeIntersectionEdge stores. On a null edge the function returns earlier
  // and leaves oMode as it was.
  oMode = 1;
  return self->GetIntegerValue(ZOVSpecAttrKeyOf(kMode), oMode);
}

// Compares what the two edges resolve to in the feature, whatever their operands or kinds. Failure
// to resolve either one gives 0.
int IsIntersectionSameResult(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVIMfIntersectionEdge_var& iOther,
                             const ZOVISpecObject_var& iFeature) {
  if (!iEdge || !iOther) return 0;
  ZOVListPtrZOVEdge mine, theirs;
  // Required by the call but not compared; both calls append to the same list.
  ZOVRawCollint orientations;
  const bool resolved = SUCCEEDED(iEdge->GetIntersectionEdgesOriented(mine, orientations, iFeature)) &&
                        SUCCEEDED(iOther->GetIntersectionEdgesOriented(theirs, orientations, iFeature));
  auto holds = [](const ZOVListPtrZOVEdge& iList, ZOVEdge* iCell) {
    for (ZOVEdge* e : iList)
      if (e->IsSameCell(iCell)) return true;
    return false;
  };
  // Two empty results do not count as the same.
  bool same = resolved && mine.Size() > 0 && theirs.Size() > 0;
  // Checks both directions, since one would accept a subset: with {e1, e2} against {e1}, the
  // second loop alone would find nothing missing.
  for (ZOVEdge* e : mine) same = same && holds(theirs, e);
  for (ZOVEdge* e : theirs) same = same && holds(mine, e);
  // Done after the comparisons, which still use the cells, and on every outcome, so edges from a
  // half-failed resolution are released too.
  for (ZOVEdge* e : mine) e->Release();
  for (ZOVEdge* e : theirs) e->Release();
  return same ? 1 : 0;
}

namespace {

// The member of the feature's container whose report has that naming identifier, or null.
ZOVSpecObject* MemberOfId(ZOVSpecObject* iFeature, unsigned long iId) {
  // Scans the container's members in turn on each call and returns the first match; members
  // without a report are passed over. The pointer is borrowed and must not be released.
  ZOVSpecContainer* container = iFeature->GetContainer();
  if (!container) return nullptr;
  ZOVListValZOVISpecObject_var members;
  container->ListMembersHere(nullptr, members);
  for (int m = 1; m <= members.Size(); ++m) {
    ZOVSpecObject* member = ZOVSpecObject::NativeOf(members[m]);
    ZOVMfProcReportExt* report = member ? ZOVMfProcReportExt::Of(static_cast<ZOVISpecObject*>(member)) : nullptr;
    if (report && report->GetGivenNamingIdentifier() == iId) return member;
  }
  return nullptr;
}

// The features of the container whose reports created the face (first name first), without repeats.
std::vector<ZOVSpecObject*> Makers(ZOVSpecObject* iFeature, ZOVMfProcReportExt* iReport, ZOVCell* iFace) {
  std::vector<ZOVSpecObject*> makers;
  ZOVListValZOVUnicodeString names;
  if (FAILED(iReport->GetCellNames(iFace, names, MfResultReport))) return makers;
  for (int i = 1; i <= names.Size(); ++i) {
    const std::string identity = ZOVMfNaming::Identity(names[i].str());
    // The shortest usable form is "#4:", three characters. The number is read from the second
    // character and stops at the colon, so "#12:Side" gives 12.
    if (identity.size() < 3 || identity[0] != '#') continue;
    ZOVSpecObject* member = MemberOfId(iFeature, std::strtoul(identity.c_str() + 1, nullptr, 10));
    // Repeats are dropped but the order of the names is kept, because CreateIntersectionEdgeAt
    // takes the first pair that fits.
    if (member && std::find(makers.begin(), makers.end(), member) == makers.end()) makers.push_back(member);
  }
  return makers;
}

}  // namespace

namespace {

bool IsBlend(ZOVSpecObject* iFeature) { return iFeature && g_isBlend && g_isBlend(static_cast<ZOVISpecObject*>(iFeature)); }

// "X~m#N" (a cell X that feature #N modified): X and N.
bool StripModifier(const std::string& iName, std::string& oBefore, unsigned long& oId) {
  // Searches from the end, so the latest modification is peeled first: "#3:E~m#5~m#8" gives
  // "#3:E~m#5" and 8. An empty X or a missing number is refused.
  const size_t at = iName.rfind("~m#");
  if (at == std::string::npos || at == 0 || at + 3 >= iName.size()) return false;
  // Only digits may follow the marker. This keeps a marker inside an argument from being taken for
  // one on the whole name: in "#9:F(#3:E~m#5)" the text after it is "5)", so the name is not
  // split.
  if (iName.find_first_not_of("0123456789", at + 3) != std::string::npos) return false;
  oBefore = iName.substr(0, at);
  oId = std::strtoul(iName.c_str() + at + 3, nullptr, 10);
  return true;
}

// "#N:Role(args)": N.
bool CreatorOf(const std::string& iCore, unsigned long& oId) {
  if (iCore.size() < 3 || iCore[0] != '#') return false;
  const size_t colon = iCore.find(':');
  // The number must fill the space between "#" and the colon: "#12:Side" gives 12, while "#:Side"
  // and "#1a:Side" are refused.
  if (colon == std::string::npos || colon < 2 || iCore.find_first_not_of("0123456789", 1) != colon) return false;
  oId = std::strtoul(iCore.c_str() + 1, nullptr, 10);
  return true;
}

// The input of the blend when an edge of its result carries the name.
ZOVISpecObject_var InputWithEdge(ZOVSpecObject* iBlend, const std::string& iName) {
  // The search runs in the result of the feature that feeds the blend, before the blend changed
  // it. An empty handle stands for "no input to search" and for "name not found" alike;
  // FindBlendOrigin treats both as not coming from this blend.
  ZOVIShapeInOutAccess_var io(static_cast<ZOVISpecObject*>(iBlend));
  ZOVISpecObject_var in = io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVSpecObject* input = in ? ZOVMfNaming::FeatureOf(in.get()) : nullptr;
  ZOVBody* body = input ? ZOVMfNaming::GetBody(input) : nullptr;
  ZOVMfProcReportExt* report = input ? ZOVMfProcReportExt::Of(static_cast<ZOVISpecObject*>(input)) : nullptr;
  if (!body || !report) return ZOVISpecObject_var();
  for (int i = 1, n = body->GetNbCells(1); i <= n; ++i) {
    ZOVListValZOVUnicodeString names;
    if (FAILED(report->GetCellNames(body->GetCell(1, i), names, MfResultReport))) continue;
    for (int k = 1; k <= names.Size(); ++k)
      if (ZOVMfNaming::Designates(iName, names[k].str())) return ZOVSpecObject::Dispatch(input);
  }
  return ZOVISpecObject_var();
}

// Where a blend (an edge fillet or a chamfer) made the edge: 2 an edge it modified, 1 an edge bounding
// a face it made along an edge of its input (the last blend's when several did); with that blend, its
// input and the name of that edge of its input.
struct BlendOrigin {
  // While this is 0 the other members stay empty. The number is stored unchanged as the edge's
  // kind, so a blend origin must keep it nonzero.
  int kind = 0;
  ZOVSpecObject* blend = nullptr;
  ZOVISpecObject_var input;
  std::string edge;
};

// The edge's own names are tried before those of its faces, so an edge that a blend modified is
// reported as 2 even when a blend face bounds it.
BlendOrigin FindBlendOrigin(ZOVSpecObject* iFeature, ZOVMfProcReportExt* iReport, ZOVCell* iEdge,
                            const ZOVListPtrZOVCell& iFaces) {
  BlendOrigin origin;
  if (!g_isBlend) return origin;
  ZOVListValZOVUnicodeString names;
  if (SUCCEEDED(iReport->GetCellNames(iEdge, names, MfResultReport)))
    for (int i = 1; i <= names.Size(); ++i) {
      std::string core = names[i].str(), before;
      unsigned long id = 0;
      // Goes back through the modifications, newest first. For "#3:E~m#5~m#8" it asks whether
      // blend 8 had "#3:E~m#5" on its input, then whether blend 5 had "#3:E". The name gets
      // shorter each time, so the loop ends.
      while (StripModifier(core, before, id)) {
        ZOVSpecObject* blend = MemberOfId(iFeature, id);
        if (IsBlend(blend))
          if (ZOVISpecObject_var in = InputWithEdge(blend, before)) {
            origin.kind = 2;
            origin.blend = blend;
            origin.input = in;
            origin.edge = before;
            return origin;
          }
        core = before;
      }
    }
  // Highest identifier accepted so far, which decides when several blends qualify.
  unsigned long latest = 0;
  for (ZOVCell* face : iFaces) {
    ZOVListValZOVUnicodeString faceNames;
    if (FAILED(iReport->GetCellNames(face, faceNames, MfResultReport))) continue;
    for (int i = 1; i <= faceNames.Size(); ++i) {
      std::string core, suffix;
      ZOVMfNaming::SplitIdentity(faceNames[i].str(), core, suffix);
      unsigned long id = 0;
      // Once an origin is found, only a higher identifier can replace it. If blends 12 and 15 both
      // qualify, 15 wins whichever face is visited first.
      if (!CreatorOf(core, id) || (origin.kind && id <= latest)) continue;
      ZOVSpecObject* blend = MemberOfId(iFeature, id);
      if (!IsBlend(blend)) continue;
      // The first source found on the blend's input is kept. The break ends just this loop, so
      // later names and the other face can still supply a later blend.
      for (const std::string& source : ZOVMfNaming::Sources(core))
        if (ZOVISpecObject_var in = InputWithEdge(blend, source)) {
          origin.kind = 1;
          origin.blend = blend;
          origin.input = in;
          origin.edge = source;
          // Updated on success only, so a feature with a higher number that is no blend, or whose
          // source edge is not found, does not block an earlier one.
          latest = id;
          break;
        }
    }
  }
  return origin;
}

// An intersection edge of a blend corner: the features that made the edge's faces (the blend's input
// when the blend made both) against the blend, its kind and its initial edge, the edge picked.
ZOVISpecObject_var CreateBlendCornerEdge(ZOVSpecObject* iFeature, ZOVCell* iEdge, const BlendOrigin& iOrigin,
                                         const std::vector<ZOVSpecObject*>& iMakers) {
  ZOVISpecObject_var initial = ZOVMfCreateBRep(static_cast<ZOVISpecObject*>(iFeature), iEdge);
  // Checked before the intersection edge is created, so a cell that gives no edge BRep leaves no
  // half-made object behind.
  if (!ZOVIMfRedge_var(initial.get())) return ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var firsts, seconds;
  // Keeps the blend out of the first side, as it forms the second. Makers {A, blend} give A
  // against the blend; makers {blend} alone give its input against the blend.
  for (ZOVSpecObject* maker : iMakers)
    if (maker != iOrigin.blend) firsts.Append(ZOVSpecObject::Dispatch(maker));
  if (!firsts.Size()) firsts.Append(iOrigin.input);
  seconds.Append(ZOVSpecObject::Dispatch(iOrigin.blend));
  ZOVISpecObject_var made = CreateIntersectionEdge(firsts, seconds);
  ZOVSpecObject* self = made ? ZOVSpecObject::NativeOf(made.get()) : nullptr;
  if (!self) return made;
  self->AddAttribute(kKind, tk_integer, sp_NEUTRAL);
  // A nonzero kind is what switches resolution, comparison and the selecting feature over to the
  // initial edge stored just below.
  self->SetInteger(ZOVSpecAttrKeyOf(kKind), iOrigin.kind);
  self->AddAttribute(kInit, tk_specobject, sp_IN);
  self->SetSpecObject(ZOVSpecAttrKeyOf(kInit), initial.get());
  return made;
}

}  // namespace

// Passing null turns blend recognition off. Edges made earlier keep their stored kind, so the test
// affects new picks only.
void ZOVMfSetBlendFeatureTest(ZOVMfBlendFeatureTest iTest) { g_isBlend = iTest; }

// Returns an empty handle when the cell is no edge, when it does not have exactly two faces, or
// when no two different features can be set against each other.
ZOVISpecObject_var CreateIntersectionEdgeAt(ZOVBaseUnknown* iFeature, ZOVCell* iEdge) {
  ZOVSpecObject* feature = ZOVMfNaming::FeatureOf(iFeature);
  ZOVMfProcReportExt* report = feature ? ZOVMfProcReportExt::Of(static_cast<ZOVISpecObject*>(feature)) : nullptr;
  if (!report || !iEdge || iEdge->GetDimension() != 1) return ZOVISpecObject_var();
  ZOVListPtrZOVCell faces;
  iEdge->GetBoundedCells(faces);
  if (faces.Size() != 2) return ZOVISpecObject_var();
  const std::vector<ZOVSpecObject*> a = Makers(feature, report, faces[1]), b = Makers(feature, report, faces[2]);
  const BlendOrigin origin = FindBlendOrigin(feature, report, iEdge, faces);
  // Blends come first: the plain route below would store operands alone and lose the edge that was
  // picked.
  if (origin.kind) {
    // The makers of both faces in order, without repeats: {A, B} and {B, C} give {A, B, C}.
    std::vector<ZOVSpecObject*> makers = a;
    for (ZOVSpecObject* m : b)
      if (std::find(makers.begin(), makers.end(), m) == makers.end()) makers.push_back(m);
    return CreateBlendCornerEdge(feature, iEdge, origin, makers);
  }
  for (ZOVSpecObject* first : a)
    for (ZOVSpecObject* second : b) {
      // One feature on both sides would match any edge between two of its own faces. With {A} and
      // {A, C}, A/A is skipped and A/C is used. The first such pair is returned and later ones are
      // not tried.
      if (first == second) continue;
      ZOVListValZOVISpecObject_var firsts, seconds;
      firsts.Append(ZOVSpecObject::Dispatch(first));
      seconds.Append(ZOVSpecObject::Dispatch(second));
      ZOVISpecObject_var made = CreateIntersectionEdge(firsts, seconds);
      if (ZOVSpecObject* self = made ? ZOVSpecObject::NativeOf(made.get()) : nullptr) {
        // Remembers where the edge was picked, so that it can be resolved later when the caller
        // names no feature.
        self->AddAttribute(kPicked, tk_specobject, sp_NEUTRAL);
        self->SetSpecObject(ZOVSpecAttrKeyOf(kPicked), static_cast<ZOVISpecObject*>(feature));
      }
      return made;
    }
  return ZOVISpecObject_var();
}

HRESULT GetIntersectionFaces(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVISpecObject_var& iFeature,
                             const ZOVISpecObject_var& iFirst, ZOVListPtrZOVFace& ioFaces) {
  // Mode 1 is none of the specially handled ones, so this form returns faces that bound an edge
  // between the two groups.
  return GetIntersectionFaces(iEdge, iFeature, iFirst, 1, ioFaces);
}

namespace {
// The faces of the feature's result named after the searched prefixes that the mode selects: 3 and 10
// those touching a face of the other side (named after a first or second prefix other than those
// searched), 4 all of them, any other mode those bounding an edge between a face named after a first
// prefix and one named after a second.
HRESULT FacesByMode(ZOVSpecObject* iFeature, const std::vector<std::string>& iSearched,
                    const std::vector<std::string>& iFirst, const std::vector<std::string>& iSecond, int iMode,
                    ZOVListPtrZOVFace& ioFaces) {
  // Results are gathered in a local list and merged at the end, so a failure leaves the caller's
  // list untouched.
  ZOVMfProcReportExt* report = iFeature ? ZOVMfProcReportExt::Of(static_cast<ZOVISpecObject*>(iFeature)) : nullptr;
  ZOVBody* body = iFeature ? ZOVMfNaming::GetBody(iFeature) : nullptr;
  if (!report) return E_FAIL;
  // The first prefixes are not tested here because modes 3, 4 and 10 can work without them; the
  // other branch makes its own test.
  if (iSearched.empty() || iSecond.empty()) return E_FAIL;
  if (!body) return E_FAIL;
  const int n = body->GetNbCells(2);
  ZOVListPtrZOVFace found;
  if (iMode == 3 || iMode == 4 || iMode == 10) {
    std::vector<std::string> other = iFirst;
    other.insert(other.end(), iSecond.begin(), iSecond.end());
    // Leaves just the prefixes that were not searched for. With first "#3:", second "#7:" and
    // "#3:" searched, the other side is "#7:".
    other.erase(std::remove_if(other.begin(), other.end(),
                               [&](const std::string& p) {
                                 return std::find(iSearched.begin(), iSearched.end(), p) != iSearched.end();
                               }),
                other.end());
    // Vertices of the other side's faces, each kept once. Contact is tested on vertices, so faces
    // that meet at a single corner count as touching.
    std::vector<ZOVCell*> touched;
    for (int i = 1; iMode != 4 && i <= n; ++i) {
      ZOVCell* face = body->GetCell(2, i);
      // A face named after both sides is left out here; as one of the searched faces it would
      // otherwise be in contact with itself.
      if (!NamedAfter(report, face, other) || NamedAfter(report, face, iSearched)) continue;
      ZOVListPtrZOVCell edges;
      face->GetBorderCells(edges);
      for (ZOVCell* e : edges) {
        ZOVListPtrZOVCell vertices;
        e->GetBorderCells(vertices);
        for (ZOVCell* v : vertices)
          if (std::none_of(touched.begin(), touched.end(), [&](ZOVCell* t) { return t->IsSameCell(v); }))
            touched.push_back(v);
      }
    }
    for (int i = 1; i <= n; ++i) {
      auto* face = dynamic_cast<ZOVFace*>(body->GetCell(2, i));
      if (!face || found.Locate(face) || !NamedAfter(report, face, iSearched)) continue;
      // Mode 4 takes each searched face without a contact test, so neither the vertices above nor
      // the borders below are examined.
      bool meets = iMode == 4;
      ZOVListPtrZOVCell edges;
      face->GetBorderCells(edges);
      for (int k = 1; !meets && k <= edges.Size(); ++k) {
        ZOVListPtrZOVCell vertices;
        edges[k]->GetBorderCells(vertices);
        for (ZOVCell* v : vertices)
          meets = meets || std::any_of(touched.begin(), touched.end(), [&](ZOVCell* t) { return t->IsSameCell(v); });
      }
      if (meets) found.Append(face);
    }
  } else {
    if (iFirst.empty()) return E_FAIL;
    for (int i = 1; i <= body->GetNbCells(1); ++i) {
      ZOVCell* edge = body->GetCell(1, i);
      ZOVListPtrZOVCell faces;
      edge->GetBoundedCells(faces);
      if (faces.Size() != 2) continue;
      const bool between = (NamedAfter(report, faces[1], iFirst) && NamedAfter(report, faces[2], iSecond)) ||
                           (NamedAfter(report, faces[2], iFirst) && NamedAfter(report, faces[1], iSecond));
      if (!between) continue;
      for (ZOVCell* c : faces) {
        auto* face = dynamic_cast<ZOVFace*>(c);
        // Both faces of the edge are looked at, but one is kept only if it belongs to the searched
        // features. Searching the first group therefore drops the face on the second side.
        if (face && !found.Locate(face) && NamedAfter(report, face, iSearched)) found.Append(face);
      }
    }
  }
  // Skips faces the caller's list already holds. No reference is taken for them, unlike the edges
  // from GetIntersectionEdgesOriented, so callers must not release them.
  for (ZOVFace* f : found)
    if (!ioFaces.Locate(f)) ioFaces.Append(f);
  return S_OK;
}

std::string PrefixOf(int iNumber) { return "#" + std::to_string(iNumber) + ":"; }
}  // namespace

HRESULT GetIntersectionFaces(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVISpecObject_var& iFeature,
                             const ZOVISpecObject_var& iFirst, int iMode, ZOVListPtrZOVFace& ioFaces) {
  ZOVSpecObject* self = iEdge ? ZOVSpecObject::NativeOf(iEdge.get()) : nullptr;
  ZOVSpecObject* feature = ZOVMfNaming::FeatureOf(iFeature.get());
  if (!self || !feature || !ZOVMfProcReportExt::Of(static_cast<ZOVISpecObject*>(feature))) return E_FAIL;
  const std::vector<std::string> first = Prefixes(self, kFirst);
  // Without a particular feature, the faces of all the first operands are searched for.
  std::vector<std::string> searched = first;
  if (iFirst) {
    ZOVMfProcReportExt* own = ZOVMfProcReportExt::Of(iFirst.get());
    // Narrows the search to one feature, which may also be a second operand. If it has no report
    // the list becomes empty and FacesByMode answers E_FAIL.
    searched.assign(own ? 1 : 0, own ? PrefixOf(own->GetNamingIdentifier()) : std::string());
  }
  return FacesByMode(feature, searched, first, Prefixes(self, kSecond), iMode, ioFaces);
}

namespace {
// The prefixes of a feature numbered iNumber: its own and, for a body, those of the features it holds.
void AppendPrefixes(const ZOVISpecObject_var& iFeature, int iNumber, std::vector<std::string>& ioPrefixes) {
  // Held features are added because faces are named after the feature that made them, so the
  // body's own number would not find them. Features whose number is 0 are skipped, as is a number
  // of 0 or less passed for the feature itself.
  if (iNumber > 0) ioPrefixes.push_back(PrefixOf(iNumber));
  ZOVIMechanicalTool_var body(iFeature.get());
  ZOVListValZOVISpecObject_var held;
  if (body) body->ListFeatures(held);
  for (const ZOVISpecObject_var& f : held)
    if (const int n = ZOVMfGetDiezele(f.get())) ioPrefixes.push_back(PrefixOf(n));
}
}  // namespace

// Does the same search as GetIntersectionFaces, but the operands come as numbers with optional
// features, and the faces are returned as nodes of the scope.
HRESULT ZOVMfBrepTools::GetFacesFromFtr(ZOVBrpScope* iScope, const ZOVISpecObject_var& iFeature,
                                        const ZOVListValZOVISpecObject_var& iFirst,
                                        const ZOVListValZOVISpecObject_var& iSecond, const ZOVRawCollint& iFirstNumbers,
                                        const ZOVRawCollint& iSecondNumbers, ZOVMfResolutionMode iMode, int,
                                        std::vector<ZOVBrpObject>& oFound, std::vector<ZOVBrpObject>&, int, int, int) {
  ZOVSpecObject* feature = iScope ? iScope->GetFeature() : nullptr;
  const int number = ZOVMfGetDiezele(iFeature.get());
  if (!feature || number <= 0) return E_FAIL;
  std::vector<std::string> searched, first, second;
  AppendPrefixes(iFeature, number, searched);
  // The numbers set the length; the features may be fewer. With numbers 3 and 5 and one feature, 3
  // also brings in what that feature holds if it is a body, while 5 gives just "#5:".
  for (int i = 1; i <= iFirstNumbers.Size(); ++i)
    AppendPrefixes(i <= iFirst.Size() ? iFirst[i] : ZOVISpecObject_var(), iFirstNumbers[i], first);
  for (int i = 1; i <= iSecondNumbers.Size(); ++i)
    AppendPrefixes(i <= iSecond.Size() ? iSecond[i] : ZOVISpecObject_var(), iSecondNumbers[i], second);
  ZOVListPtrZOVFace faces;
  const HRESULT rc = FacesByMode(feature, searched, first, second, iMode, faces);
  for (ZOVFace* f : faces) {
    // The first node stands for the face, and a face without a node is left out. S_OK can thus
    // come with fewer objects than faces, or with none.
    const std::vector<ZOVBrpNode> nodes = iScope->FindNodesAssociatedToObject(f);
    if (!nodes.empty()) oFound.push_back(ZOVBrpObject(iScope, nodes.front()));
  }
  return rc;
}
