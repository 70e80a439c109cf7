#ifndef ZOVPrtAdapterInputDescription_h
#define ZOVPrtAdapterInputDescription_h
// Base of the InputDescription members of the feature families: the main input of a feature that
// modifies another one. A member answers GetFeatureType (1 for a modifying feature); the two list
// operations then follow from ComputeMainInput.
#include "ZOVIInputDescription.h"

class ZOV_EXPORT ZOVPrtAdapterInputDescription : public ZOVIniInputDescriptionAdaptor {
  ZOVDeclareClass;

 public:
  ZOVPrtAdapterInputDescription();
  ~ZOVPrtAdapterInputDescription() override;

  // E_FAIL unless GetFeatureType answers ZOVInputDescription_Modification; then the main input
  // (when there is one) is appended and the status of ComputeMainInput returned.
  HRESULT ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override;
  // E_FAIL (out value untouched) unless the feature modifies; then ComputeMainInput.
  HRESULT FindMainInput(ZOVBaseUnknown_var& oInput) override;
  // The host adaptor's answer; every member overrides it.
  HRESULT GetFeatureType(int& oType) override;

  // The input the feature modifies: with the switch prt_localmodifier_color, a solid feature not
  // claimed by its father's functional shape modifies its previous shape; otherwise the feature-in
  // of its in/out access (through a local inversion, then to the master of a slave geometry).
  // 0 when found, E_FAIL otherwise; oInput is emptied first.
  HRESULT ComputeMainInput(ZOVBaseUnknown_var& oInput);

 protected:
  // The type of a feature that modifies its input unless it is a shape kept as a surface (3D
  // behaviour a shape, feature-keep mode 1): then 0. Always 0.
  HRESULT ModificationUnlessKeptSurface(int& oType);
};

#endif
