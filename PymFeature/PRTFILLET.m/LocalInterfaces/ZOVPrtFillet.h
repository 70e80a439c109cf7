#ifndef ZOVPrtFillet_h
#define ZOVPrtFillet_h
// Feature-object base of the fillets: what every fillet shares (trim-support mode, limiting elements),
// read and written through the fillet's attributes.
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"

class ZOVPrtFillet : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtFillet();
  ~ZOVPrtFillet() override;

  // --- ZOVIFillet
  HRESULT SetTrimSupportMode(int iMode);
  int GetTrimSupportMode();
  // The limiting elements of both storages: the older list, then the newer one.
  ZOVListValZOVISpecObject_var* GetLimitingElements();
  HRESULT AddLimitingElement(const ZOVISpecObject_var& iElement);
  // The position counts along GetLimitingElements, whichever storage holds the element.
  HRESULT RemoveLimitingElement(int iPosition);
  // Kept in the orientation list at the positions of GetLimitingElements.
  ZOVRawCollint* GetOrientations();
  HRESULT SetLimitingElementOrientation(int iPosition, int iOrientation);
  HRESULT SetFilletWorkShop(int iWorkShop);
  // 0 when unset (the out value untouched without attribute access).
  HRESULT GetFilletWorkShop(int& oWorkShop);
  void SetBoundariesRelimitationMode(int iMode);
  int GetBoundariesRelimitationMode();
  virtual void SetTransitionalCornerMode(int iMode);
  virtual int GetTransitionalCornerMode();
  HRESULT AddOrientation(int iOrientation);
  HRESULT RemoveOrientation(int iPosition);

 protected:
  ZOVISpecAttrAccess_var Access();
};

#endif
