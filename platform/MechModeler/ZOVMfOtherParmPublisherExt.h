#ifndef ZOVMfOtherParmPublisherExt_h
#define ZOVMfOtherParmPublisherExt_h
// The mechanical modeler's publisher of a feature's knowledge objects (ZOVIParmPublisher),
// registered for every "MechanicalFeature" (the part included); feature libraries derive their
// own publishers from it and override the children queries.
//
// Direct children: the objects the feature holds under its attributes that are not outputs, its
// aggregated children, then the objects appended, each once, in that order. All children: the
// direct ones, each followed by the children of those that publish in turn. The user information
// (comment and links) is the basic adapter's, answered where a derived publisher registers it.
#include "ZOVClassMacros.h"
#include "ZOVIParmPublisher.h"
#include "ZOVVogBasicAdapter.h"

class ZOV_EXPORT ZOVMfOtherParmPublisherExt : public virtual ZOVIParmPublisher, public ZOVVogBasicAdapter {
  ZOVDeclareClass;

 public:
  ZOVMfOtherParmPublisherExt();
  ~ZOVMfOtherParmPublisherExt() override;

  // The publisher's slots: an element appended or removed goes through Append or RemoveChild; the
  // user may append; the factory is the container's.
  HRESULT AppendElement(ZOVBaseUnknown* iElement) override;
  HRESULT RemoveElement(ZOVBaseUnknown* iElement) override;
  ZOVBoolean AllowUserAppend() override;
  ZOVIVogParmFactory_var GetFactory() override;
  HRESULT VisitChildren(ZOVIVisitor* iVisitor, int iRecursive) override;
  // The knowledge engine's operations, in the order derived publishers override them.
  HRESULT Append(ZOVBaseUnknown* iChild) override;
  HRESULT RemoveChild(ZOVBaseUnknown* iChild) override;
  HRESULT GetDirectChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override;
  HRESULT GetAllChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override;

 private:
  ZOVListValZOVBaseUnknown_var _appended;
};

#endif
