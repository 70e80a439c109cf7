#ifndef ZOVPrtZOVIPrtPatternAdapter_h
#define ZOVPrtZOVIPrtPatternAdapter_h
// Default answers of every pattern operation, for a class of another library that supports only
// some of them: a null grid, item and site, the origin as anchor point, 0 and false for the
// queries, E_NOTIMPL for the operations answering a status; arguments are left as they are.
#include "ZOVIPrtPattern.h"

class ZOV_EXPORT ZOVPrtZOVIPrtPatternAdapter : public ZOVIPrtPattern {
 public:
  ZOVPrtZOVIPrtPatternAdapter() = default;
  ~ZOVPrtZOVIPrtPatternAdapter() override = default;

  ZOVMathGridOfVectors* GetTransfo() override { return nullptr; }
  int GetRotation(ZOVMathTransformation&, int, int) override { return 0; }
  int GetGeneralTransformation(ZOVMathTransformation&) override { return 0; }
  ZOVISpecObject_var GetItem() override { return ZOVISpecObject_var(); }
  void GetItemList(ZOVListValZOVISpecObject_var&) override {}
  HRESULT ModifyItem(const ZOVISpecObject_var&) override { return E_NOTIMPL; }
  ZOVMathPoint GetAnchorPoint() override { return ZOVMathPoint(0, 0, 0); }
  void LinearToPlaneIdentification(int, int&, int&) override {}
  void PlaneToLinearIdentification(int, int, int&) override {}
  int GetScopeIdentification(int, int&, int&) override { return 0; }
  int GetTransfoIdentification(int, int, int&) override { return 0; }
  ZOVISpecObject_var GetSite() override { return ZOVISpecObject_var(); }
  int GetIfDesignIntent() override { return 0; }
  int SetDesignIntent(int) override { return 0; }
  unsigned char GetIfSimpleGeometry() override { return 0; }
  void SetSimpleGeometry(unsigned char) override {}
  unsigned char GetIfPatternOfList() override { return 0; }
  HRESULT ModifyContext(int) override { return E_NOTIMPL; }
  int GetContext() override { return 0; }
  HRESULT GetContext(int&) override { return E_NOTIMPL; }
  HRESULT GetNumberOfInstances(int&, int&) override { return E_NOTIMPL; }
  unsigned char GetIfPatternOfBody() override { return 0; }
  HRESULT UpdateCoherence(ZOVListValZOVISpecObject_var, int&) override { return E_NOTIMPL; }
  HRESULT GetIfPatternOfCurrentSolid(unsigned char&) override { return E_NOTIMPL; }
  HRESULT UpdateDesignIntentAttribute() override { return E_NOTIMPL; }
  HRESULT IsInstanceAtLocationDeactivated(int&, int&, unsigned char&) override { return E_NOTIMPL; }

  // Not carried by the pattern types' interfaces.
  virtual void ModifyCurrentSolidFlag(unsigned char) {}
  virtual HRESULT GetCurrentSolidFlag(unsigned char&) { return E_NOTIMPL; }
};

#endif
