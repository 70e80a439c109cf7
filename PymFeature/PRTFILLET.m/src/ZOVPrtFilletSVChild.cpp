// Children of an edge fillet in the specification tree: its B-rep inputs shown (1); its ribbon
// tracks, limiting elements, radius-point positions, parting element, spine and conic ratio hidden
// (0); its radius objects, blend vertices and, for a constant fillet, its ribbons classified (2);
// others as any feature's child.
#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVISpecAttribute.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtFilletAttributes.h"

// Classifies a child by a chain of tests in which the first match decides, so their order is part
// of the result. The cheap tests on the child itself come first, then a list of hidden objects is
// gathered from the fillet's attributes and interfaces, then the code 2 groups are tried. A child
// that matches nothing is left to the base adapter.
class ZOVPrtFilletSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (IsKnowledgeParameter(iChild) && access) {
      // Only the conic ratio is settled here; other parameters go on through the tests below.
      ZOVISpecAttrKey* ratio = ZOVKeySetPym::GetKeyEdgeFilletConicRatio();
      if (FindKeyedChild(ratio, access, iChild)) return oCode = 0, S_OK;
    }
    // This comes before the hidden list is built, so a topology reference gets 1 even if it also
    // serves as a spine or a limiting element.
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (!access) return oCode = 0, E_FAIL;
    ZOVISpecObject_var spec(GetImpl());
    ZOVListValZOVISpecObject_var hidden;
    for (const char* track : {"Track1", "Track2"}) {
      ZOVISpecAttribute_var attribute = spec ? spec->GetAttribute(track) : ZOVISpecAttribute_var();
      if (attribute && attribute->HasValue()) hidden.Append(ZOVISpecObject_var(attribute->GetObject(0).get()));
    }
    ZOVIEdgeFillet_var fillet(GetImpl());
    ZOVIPrtEdgeFillet_var ext(GetImpl());
    if (ext) {
      ZOVISpecObject_var parting;
      ext->GetParting(parting);
      if (parting) hidden.Append(parting);
    }
    // The type stays -1 when the feature is not an edge fillet, which keeps the ribbon test below
    // from running.
    int type = -1;
    if (fillet) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> positions(fillet->GetRadiusPoints());
      for (int i = 1; positions && i <= positions->Size(); ++i) hidden.Append((*positions)[i]);
      ZOVISpecObject_var spine;
      if (SUCCEEDED(fillet->GetSpine(spine)) && spine) hidden.Append(spine);
      type = fillet->GetFilletType();
    }
    if (ZOVPrtFilletAttributes::IsLimitingElement(GetImpl(), iChild) || IsAmong(iChild, hidden)) return oCode = 0, S_OK;
    ZOVListValZOVISpecObject_var children, radii;
    if (ZOVIDescendants_var descendants = ZOVIDescendants_var(GetImpl())) descendants->GetDirectChildren(nullptr, children);
    // Radius objects are recognized by their interface among the direct children, not through an
    // attribute.
    for (int i = 1; i <= children.Size(); ++i)
      if (ZOVIPrtFilletRadius_var(children[i].get())) radii.Append(children[i]);
    if (IsAmong(iChild, radii)) return oCode = 2, S_OK;
    // A failure only means that the child is not in that list, so the search goes on. For a type
    // other than 0, a ribbon skips this test and can reach the base adapter.
    if (type == 0 && SUCCEEDED(ClassifyKeyedChildAsCode2(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), access, iChild, oCode)))
      return S_OK;
    if (SUCCEEDED(ClassifyKeyedChildAsCode2(ZOVKeySetPym::GetKeyEdgeFilletBlendVertexList(), access, iChild, oCode)))
      return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtFilletSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "EdgeFillet");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtFilletSVChild);
