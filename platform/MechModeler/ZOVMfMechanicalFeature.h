#ifndef ZOVMfMechanicalFeature_h
#define ZOVMfMechanicalFeature_h
// Host implementation bases of mechanical features, for extensions of feature types.
//
// ZOVMfMechanicalFeature answers every ZOVISpecObject and ZOVISpecAttrAccess operation by
// forwarding to the extended spec object (ZOVSpecObjectExt), and the mechanical navigation
// interfaces. Its Update is the host's mechanical-feature update: the feature's inputs are updated
// first (each through the ZOVISpecObject the dictionary hands out for it), then, when the feature
// is out of date, Build is called through the ZOVISpecObject the dictionary hands out for the
// feature itself - the extension registered for its type when there is one. A subclass that
// overrides Update calls ZOVMfMechanicalFeature::Update for that work; a subclass that
// overrides Build is reached by it. A build error is set on the feature as a ZOVMfErrUpdate
// (ZOVIUpdateError) and thrown; the feature stays out of date and its result is left as it was.
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVSpecObjectExt.h"

class ZOV_EXPORT ZOVMfMechanicalFeature : public ZOVSpecObjectExt,
                                          public virtual ZOVIMmiMechanicalFeature,
                                          public virtual ZOVIMechanicalFeature,
                                          public virtual ZOVISlaveGeometry {
  ZOVDeclareClass;

 public:
  ZOVMfMechanicalFeature();
  ~ZOVMfMechanicalFeature() override;

  // The host's mechanical-feature update (see above). 0 when the feature is up to date after it.
  int Update(const ZOVBaseUnknown_var& iDomain) override;
  // Nothing to compute at this level: 0.
  int Build() override;
  int BuildShape() override;
  // The host instantiation: a new feature of the start-up's type with its attributes.
  ZOVISpecObject_var Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag) override;

  // ZOVIMmiMechanicalFeature
  ZOVISpecObject_var GetMechanicalPart() override;
  ZOVISpecObject_var GetMechanicalFather() override;
  HRESULT ChangeMechanicalFather(const ZOVIMmiMechanicalFeature_var& iNewFather) override;
  ZOVIContainer_var GetPrtContainer() override;
  // ZOVIMechanicalFeature
  ZOVISpecObject_var GetPart() override;
  HRESULT ChangeMechanicalFather(ZOVISpecObject* iNewFather) override;
  HRESULT GetFamily(ZOVListValZOVISpecObject_var& ioFamily) override;
  HRESULT GetExternalSpecifications(ZOVListValZOVISpecObject_var& ioInternal,
                                    ZOVListValZOVISpecObject_var& ioExternal) override;
  HRESULT GetParents(ZOVListValZOVISpecObject_var& ioParents) override;
  // ZOVISlaveGeometry: no master.
  int IsSlave(ZOVISpecObject_var& oMaster) override;
  int IsSlaveTo(ZOVISpecObject* iMaster) override;
};

// The solid-feature base (the base meta-class of the library's spec-object extensions).
class ZOV_EXPORT ZOVMfSolidGeom : public ZOVMfMechanicalFeature {
  ZOVDeclareClass;

 public:
  ZOVMfSolidGeom();
  ~ZOVMfSolidGeom() override;
};

#endif
