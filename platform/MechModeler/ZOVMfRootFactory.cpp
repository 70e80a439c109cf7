#define ZOV_FRAMEWORK_NAME "MechModeler"
// The part's tools created through its feature container.
#include "ZOVClassMacros.h"
#include "ZOVIContainer.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalRootFactory.h"
#include "ZOVIMechanicalRootFactoryPriv.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVISpecObject.h"
#include "ZOVMechModNames.h"

class ZOVMfRootFactory : public virtual ZOVIMechanicalRootFactory, public virtual ZOVIMechanicalRootFactoryPriv {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var CreateGeometricalSet(const ZOVUnicodeString& iName, ZOVBaseUnknown* iFather) override {
    ZOVISpecObject_var part = Part();
    if (!part || (iFather && ZOVISpecObject_var(iFather).get() != part.get())) return ZOVISpecObject_var();
    return Create(MfGeometricalSet, iName);
  }

  HRESULT CreatePartBody(const ZOVUnicodeString& iName, ZOVBaseUnknown*, ZOVISpecObject_var& oBody,
                         int iPosition) override {
    return CreateAt(MfTool, iName, oBody, iPosition);
  }
  HRESULT CreateGeometricalSet(const ZOVUnicodeString& iName, ZOVBaseUnknown*, ZOVISpecObject_var& oSet,
                               int iPosition) override {
    return CreateAt(MfGeometricalSet, iName, oSet, iPosition);
  }
  HRESULT CreateOrderedGeometricalSet(const ZOVUnicodeString& iName, ZOVBaseUnknown*, ZOVISpecObject_var& oSet,
                                      int iPosition) override {
    return CreateAt(MfOrderedGeometricalSet, iName, oSet, iPosition);
  }

  HRESULT CreateGeometricalSet(const ZOVUnicodeString& iName, ZOVBaseUnknown* iPart, int iOrdered,
                               ZOVISpecObject_var& oSet) override {
    return CreateIn(iPart, iOrdered == 1 ? MfOrderedGeometricalSet : MfGeometricalSet, iName, oSet);
  }
  HRESULT CreateBody(const ZOVUnicodeString& iName, ZOVBaseUnknown* iPart, int iHybrid,
                     ZOVISpecObject_var& oBody) override {
    return CreateIn(iPart, iHybrid == 1 ? MfHybridBody : MfTool, iName, oBody);
  }

 private:
  ZOVISpecObject_var Part() {
    ZOVIPrtContainer_var container(GetImpl());
    return container ? container->GetPart() : ZOVISpecObject_var();
  }
  HRESULT CreateAt(const char* iType, const ZOVUnicodeString& iName, ZOVISpecObject_var& oTool, int iPosition) {
    oTool = Create(iType, iName);
    if (!oTool) return E_FAIL;
    ZOVIDescendants_var children(Part().get());
    if (children && iPosition >= 1 && iPosition <= children->GetChildrenCount())
      children->SetPosition(oTool.get(), iPosition);
    return 0;
  }
  HRESULT CreateIn(ZOVBaseUnknown* iPart, const char* iType, const ZOVUnicodeString& iName, ZOVISpecObject_var& oTool) {
    ZOVISpecObject_var part = Part();
    oTool = part && iPart && ZOVISpecObject_var(iPart).get() == part.get() ? Create(iType, iName) : ZOVISpecObject_var();
    return oTool ? 0 : E_FAIL;
  }
  ZOVISpecObject_var Create(const char* iType, const ZOVUnicodeString& iName) {
    ZOVIPrtPart_var part(Part().get());
    ZOVISpecObject_var tool = part ? part->CreateTool(iType) : ZOVISpecObject_var();
    if (tool && !iName.IsNull() && iName.GetLengthInChar() > 0) tool->SetName(iName);
    return tool;
  }
};
ZOVImplementClass(ZOVMfRootFactory, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementBOA(ZOVIMechanicalRootFactory, ZOVMfRootFactory);
ZOVImplementBOA(ZOVIMechanicalRootFactoryPriv, ZOVMfRootFactory);
