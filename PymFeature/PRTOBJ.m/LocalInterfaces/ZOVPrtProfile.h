#ifndef ZOVPrtProfile_h
#define ZOVPrtProfile_h
// The general profile ("Profile", ZOVIPrtProfile): editing of the element list and the support, with
// the display and aggregation changes that go with it, and every geometric operation of the base.
//
// A sketch or planar result put into the profile is hidden and shown again when it leaves; wire edges
// and face references are aggregated under the profile while they belong to it; every edit but
// SetSupport redraws the profile's father and sends ZOVPrtModifyProfileNotification.
#include "ZOVClassMacros.h"
#include "ZOVPrtProfileBase.h"

class ZOVPrtProfile : public ZOVPrtProfileBase {
  ZOVDeclareClass;

 public:
  ZOVPrtProfile();
  ~ZOVPrtProfile() override;

  virtual int GetNbElements();
  virtual HRESULT AddElement(const ZOVISpecObject_var& iElement);
  virtual HRESULT GetElement(int iPosition, ZOVISpecObject_var& oElement);
  virtual HRESULT RemoveElement(const ZOVISpecObject_var& iElement);
  virtual HRESULT RemoveElementAt(int iPosition);
  virtual HRESULT RemoveAllElements();
  virtual HRESULT SetSupport(const ZOVISpecObject_var& iSupport);
  virtual HRESULT GetSupport(ZOVISpecObject_var& oSupport);

  // Planar results compute their result before a face is made and clear it afterwards.
  void BeforeShell() override;
  void AfterShell() override;

 private:
  // What follows the removal of an element from the list (aggregation, display); a sketch is
  // redrawn itself when iRedrawSketch.
  void AfterRemoval(const ZOVISpecObject_var& iElement, bool iRedrawSketch);
  // Redraw of the profile's father and the notification.
  void EndOfEdit();
};

#endif
