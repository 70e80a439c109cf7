#ifndef ZOVStdVisitor_h
#define ZOVStdVisitor_h
// The standard visitor: collects the visited objects that answer an interface into a list the
// caller keeps (each as that interface). Flag 1 also takes each object once only.
#include "ZOVIVisitor.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVStdVisitor : public virtual ZOVIVisitor {
 public:
  ZOVStdVisitor(const IID& iInterface, ZOVListValZOVBaseUnknown_var& ioCollected, int iFlag);
  HRESULT Visit(ZOVBaseUnknown* iObject) override;

 private:
  IID _interface;
  ZOVListValZOVBaseUnknown_var& _collected;
  int _flag;
};

#endif
