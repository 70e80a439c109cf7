#ifndef ZOVPrtAdapterSpecVisibleChild_h
#define ZOVPrtAdapterSpecVisibleChild_h
// Base of the SVChild members of the feature families: the feature's activity parameter is
// hidden, every other child shown. Members call GetChildVisibility first in their own answer and
// classify keyed children with the three helpers (the child held under the attribute of the key,
// directly or in the list).
#include "ZOVClassMacros.h"
#include "ZOVISpecObject.h"
#include "ZOVISpecVisibleChild.h"

class ZOV_EXPORT ZOVPrtAdapterSpecVisibleChild : public virtual ZOVISpecVisibleChild {
  ZOVDeclareClass;

 public:
  ZOVPrtAdapterSpecVisibleChild();
  ~ZOVPrtAdapterSpecVisibleChild() override;

  // Code 0 for the activity parameter (held under "Activity", else the parameter of
  // "NewActivity"), 1 for any other child; 0. The context is not used; without attribute access
  // the code is left as it is.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override;
  HRESULT ClassifyKeyedChildAsHidden(ZOVISpecAttrKey* iKey, const ZOVISpecAttrAccess_var& iAccess,
                                     const ZOVBaseUnknown_var& iChild, int& oCode) override;
  HRESULT ClassifyKeyedChildAsCode2(ZOVISpecAttrKey* iKey, const ZOVISpecAttrAccess_var& iAccess,
                                    const ZOVBaseUnknown_var& iChild, int& oCode) override;
  HRESULT ClassifyKeyedChildAsBRep(ZOVISpecAttrKey* iKey, const ZOVISpecAttrAccess_var& iAccess,
                                   const ZOVBaseUnknown_var& iChild, int& oCode) override;

 protected:
  // A reference to the topology of another feature: a B-rep, intersection-edge or point-on-edge
  // reference.
  static bool IsTopologyReference(const ZOVBaseUnknown_var& iChild);
  // A knowledge parameter.
  static bool IsKnowledgeParameter(const ZOVBaseUnknown_var& iChild);
  // The answer of a family that hides its own inputs: E_FAIL for a null child; a topology reference
  // shown (1), a knowledge parameter or one of the inputs iInputs lists hidden (0); otherwise the
  // framework's answer.
  template <class Inputs>
  HRESULT HideOwnInputs(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode, Inputs&& iInputs) {
    if (!iChild) return E_FAIL;
    const HRESULT framework = ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (IsKnowledgeParameter(iChild) || IsAmong(iChild, iInputs())) return oCode = 0, S_OK;
    return framework;
  }
  // Whether the child is the same object as one of the objects.
  static bool IsAmong(const ZOVBaseUnknown_var& iChild, const ZOVListValZOVISpecObject_var& iObjects);
  // The object of the attribute equal to the child (a list is searched from 1), or null.
  static ZOVBaseUnknown_var FindKeyedChild(ZOVISpecAttrKey* iKey, const ZOVISpecAttrAccess_var& iAccess,
                                           const ZOVBaseUnknown_var& iChild);
  // Code 1 for a B-rep reference, 0 for a knowledge parameter: true; false (code untouched) for any
  // other child.
  static bool ClassifyReferenceOrParameter(const ZOVBaseUnknown_var& iChild, int& oCode);
  // True when the child is one of the objects.
  static bool IsAmong(const ZOVListValZOVISpecObject_var& iObjects, const ZOVBaseUnknown_var& iChild);
};

#endif
