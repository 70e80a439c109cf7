// The graphic properties of a boolean operation between bodies: those of its tool, unless its
// continuity of properties is decided (its colour mode) or the property is not one a tool lends.
#include "ZOVIMmiVisPropertiesDelegation.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtBooleanOperationGraphicProperties.h"
#include "ZOVIVisProperties.h"

class ZOVPrtOperationVisPropertiesAbstract : public ZOVEGeom3DVisProperties {
  ZOVDeclareClass;

 public:
  ZOVIVisPropertiesAbstract* GetPropertyOwner(int iAction, int iArgument, unsigned int iFlag) override {
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    if (!operation || !ZOVIPrtBooleanOperationGraphicProperties_var(GetImpl())) return nullptr;
    HRESULT continuity = E_NOTIMPL;
    ZOVIMmiVisPropertiesDelegation_var delegation(GetImpl());
    if (delegation) {
      int mode = 0;
      continuity = delegation->BreaksGPContinuity(mode);
    }
    ZOVISpecObject_var tool = operation->GetTool();
    int type = GetPropertyType();
    bool lent = type == ZOVVPColor || type == ZOVVPOpacity || type == ZOVVPInheritance ||
                (type == ZOVVPSymbol && iArgument == 1);
    if (!tool || continuity != E_NOTIMPL || !lent)
      return ZOVEGeom3DVisProperties::GetPropertyOwner(iAction, iArgument, iFlag);
    ZOVIVisProperties_var toolProperties(tool.get());
    if (!toolProperties) return nullptr;
    ZOVVisPropertiesValues values;
    toolProperties->GetPropertiesAtt(values, type, iArgument, 0, 0);
    ZOVIVisPropertiesAbstract* owner = toolProperties->GetPropertyOwner(iAction, iArgument, iFlag);
    if (!owner) {
      owner = toolProperties.get();
      owner->AddRef();
    }
    return owner;
  }
};

ZOVImplementClass(ZOVPrtOperationVisPropertiesAbstract, DataExtension, ZOVEGeom3DVisProperties, "BooleanOperation");
ZOVImplementBOA(ZOVIVisProperties, ZOVPrtOperationVisPropertiesAbstract);
