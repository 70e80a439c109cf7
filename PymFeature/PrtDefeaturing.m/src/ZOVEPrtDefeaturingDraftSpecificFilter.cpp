// The draft filter's pulling direction: its element, aggregated under the filter, and its tolerance
// angle.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtDefeaturingDraftSpecificFilter.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"

// Keeps the pulling direction in an attribute of the filter and the filter's children in step with
// it. SetPullingDirection detaches the former element before it writes the new one, and adds the
// new one as a child only once the write has succeeded; GetPullingDirection reads the same
// attribute.
class ZOVEPrtDefeaturingDraftSpecificFilter : public virtual ZOVIPrtDefeaturingDraftSpecificFilter {
  ZOVDeclareClass;

 public:
  HRESULT SetPullingDirection(const ZOVISpecObject_var& iElement) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIDescendants_var children(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyDefeaturingDraftFilterPullingDirection();
    if (!access || !key || !access->HasAttribute(key)) return E_FAIL;
    ZOVISpecObject_var current = access->TestAttributeValue(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    // The former element is removed only if it is a BRep object, differs from the new one and is a
    // child of this filter. Setting the same element again therefore does not remove it and add it
    // back.
    if (current && children && ZOVIMfBRep_var(current.get()) && current.get() != iElement.get() &&
        children->GetPosition(current))
      children->RemoveChild(current);
    if (iElement) {
      const HRESULT written = access->SetSpecObject(key, iElement.get(), 0);
      // GetPosition gives 0 for an object that is not yet a child; the test prevents a second
      // entry for the same element.
      if (SUCCEEDED(written) && children && !children->GetPosition(iElement)) children->AddChild(iElement);
      return written;
    }
    // A null element clears the attribute; with no current element there is nothing to clear and
    // the result is E_FAIL.
    return current ? access->UnsetAttributeValue(key) : E_FAIL;
  }
  void GetPullingDirection(ZOVISpecObject_var& oElement) override {
    oElement = GetHeldObject(ZOVISpecAttrAccess_var(GetImpl()), ZOVKeySetPym::GetKeyDefeaturingDraftFilterPullingDirection());
  }
  // The filter's values are plain attributes: the tolerance angle is a number, no parameter.
  void GetPullingDirToleranceAngle(ZOVIVogParm_var& oAngle) override { oAngle = ZOVIVogParm_var(); }
};

ZOVImplementClass(ZOVEPrtDefeaturingDraftSpecificFilter, BOAImplementation, ZOVIPrtDefeaturingDraftSpecificFilter,
                  "DefeaturingDraftFilter");
ZOVImplementBOA(ZOVIPrtDefeaturingDraftSpecificFilter, ZOVEPrtDefeaturingDraftSpecificFilter);
