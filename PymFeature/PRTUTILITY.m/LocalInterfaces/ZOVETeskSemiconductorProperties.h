#ifndef ZOVETeskSemiconductorProperties_h
#define ZOVETeskSemiconductorProperties_h
// Semiconductor properties of bodies, kept as user attributes on the result's geometry ("material"
// and "region" on the body, "3d-contact" on faces), so that they travel with it.
#include "ZOVITeskSemiconductorProperties.h"

class ZOVETeskSemiconductorProperties : public virtual ZOVITeskSemiconductorProperties {
  ZOVDeclareClass;

 public:
  ZOVETeskSemiconductorProperties();
  ~ZOVETeskSemiconductorProperties() override;
  HRESULT GetMaterial(int* iSelector, ZOVUnicodeString& oMaterial) override;
  HRESULT GetRegion(int* iSelector, ZOVUnicodeString& oRegion) override;
  HRESULT GetContacts(int* iSelector, ZOVTeskCellProperty*& oContacts, int& oCount) override;
  HRESULT SetMaterial(int* iSelector, const ZOVUnicodeString& iMaterial) override;
  HRESULT SetRegion(int* iSelector, const ZOVUnicodeString& iRegion) override;
  HRESULT SetContacts(int* iSelector, const ZOVTeskCellProperty* iContacts, int iCount) override;
  // Material, region and contacts of the features that made the faces of the result: the first
  // material and region found, and each face's contact from the cells it comes from.
  HRESULT InheritProperties() override;

 private:
  ZOVBody* SelectedBody(int* iSelector);
};

#endif
