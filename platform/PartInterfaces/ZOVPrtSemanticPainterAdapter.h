#ifndef ZOVPrtSemanticPainterAdapter_h
#define ZOVPrtSemanticPainterAdapter_h
// Base of the part library's semantic painters: the two validity answers (true unless a painter
// says otherwise) and the parameter handover a paint makes before it writes a value.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVISemanticPainter.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"

class ZOV_EXPORT ZOVPrtSemanticPainterAdapter : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVPrtSemanticPainterAdapter();
  ~ZOVPrtSemanticPainterAdapter() override;

  virtual unsigned char IsValidTargetFeature(const ZOVISpecObject_var& iTarget);
  virtual unsigned char IsValidSourceFeature();

  // The target takes the source's proposed values (its list of allowed values); a source without
  // them leaves the target as it is. Either empty: nothing.
  void ManageTargetMultipleValues(const ZOVIVogParm_var& iSource, const ZOVIVogParm_var& iTarget);
  // Deactivates the relation that drives the parameter, so that a painted value holds.
  void DeactivateParamRelation(const ZOVIVogParm_var& iTarget);
  // Copies the attribute of that name when both features hold it: integers, reals, texts, flags
  // and the values of knowledge parameters; never a reference to another object. S_OK when
  // copied, S_FALSE when there was nothing to copy, E_FAIL when the target refused it.
  HRESULT PropagateGenericSpec(const ZOVISpecAttrAccess_var& iSource, const ZOVUnicodeString& iName,
                               const ZOVISpecAttrAccess_var& iTarget);
};

#endif
