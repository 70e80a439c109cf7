// Creation of hole type objects: the dimensions shared by the types.
#include "ZOVPrtFHoleSimpleType.h"

#include <memory>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtHoleLiterals.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogTypes.h"

// One dimension: its parameter's name, its literal and its older attribute (the same names on
// every type object), and whether it is an angle.
struct ZOVPrtFHoleSimpleType::Row {
  const char* name;
  ZOVISpecAttrKey* literal;
  ZOVISpecAttrKey* attribute;
  bool angle;
};

ZOVPrtFHoleSimpleType::~ZOVPrtFHoleSimpleType() = default;

ZOVISpecObject_var ZOVPrtFHoleSimpleType::CreateOfType(const ZOVIContainer_var& iContainer, int iHoleType) {
  std::unique_ptr<ZOVPrtFHoleSimpleType> creation;
  switch (iHoleType) {
    case 1: creation.reset(new ZOVPrtFHoleTaperedType); break;
    case 2: creation.reset(new ZOVPrtFHoleCBType); break;
    case 3: creation.reset(new ZOVPrtFHoleCSType); break;
    case 4: creation.reset(new ZOVPrtFHoleCDType); break;
    default: return NULL_var;
  }
  return creation->CreateHoleType(iContainer);
}

ZOVISpecObject_var ZOVPrtFHoleSimpleType::GetStartUp(const ZOVIContainer_var&) { return NULL_var; }

ZOVISpecObject_var ZOVPrtFHoleSimpleType::CreateHoleType(const ZOVIContainer_var& iContainer) {
  return Make(iContainer, strHoleSimpleType, {});
}

ZOVISpecObject_var ZOVPrtFHoleSimpleType::Make(const ZOVIContainer_var& iContainer, const char* iStartUp,
                                               std::initializer_list<Dimension> iDimensions, ZOVISpecAttrKey* iModeKey,
                                               int iMode) {
  ZOVISpecObject_var type = Instanciate(iContainer, iStartUp);
  ZOVIContainer_var container = iContainer;
  for (Dimension dimension : iDimensions) (this->*dimension)(type, container);
  ZOVISpecAttrAccess_var access(type.get());
  if (access && iModeKey) access->SetInteger(iModeKey, iMode);
  return type;
}

void ZOVPrtFHoleSimpleType::CreateAngle(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer) {
  CreateParameter(ioType, iContainer, Kind::Angle);
}
void ZOVPrtFHoleSimpleType::CreateDepth(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer) {
  CreateParameter(ioType, iContainer, Kind::Depth);
}
void ZOVPrtFHoleSimpleType::CreateDiameter(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer) {
  CreateParameter(ioType, iContainer, Kind::Diameter);
}
void ZOVPrtFHoleSimpleType::CreateCDSDiameter(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer) {
  CreateParameter(ioType, iContainer, Kind::CDSDiameter);
}

void ZOVPrtFHoleSimpleType::CreateParameter(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer, Kind iKind) {
  ZOVISpecAttrAccess_var access(ioType.get());
  if (!access) return;
  // The attribute names are the same on every type object.
  double value = 0.0;
  Row row{};
  switch (iKind) {
    case Kind::Angle:
      GetDefaultAngle(iContainer, value);
      row = {strAngle, access->GetAttrKey(strNewAngle), access->GetAttrKey(strAngle), true};
      break;
    case Kind::Depth:
      GetDefaultDepth(iContainer, value);
      row = {strDepth, access->GetAttrKey(strNewDepth), access->GetAttrKey(strDepth), false};
      break;
    case Kind::Diameter:
      GetDefaultDiameter(iContainer, value);
      row = {strDiameter, access->GetAttrKey(strNewDiameter), access->GetAttrKey(strDiameter), false};
      break;
    case Kind::CDSDiameter:
      GetDefaultCDSDiameter(iContainer, value);
      row = {strCDSDiameter, ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewCounterSunkDiameter(),
             ZOVKeySetPym::GetKeyHoleCounterDrilledTypeCounterSunkDiameter(), false};
      break;
  }
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var parm;
  if (ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole) && row.literal && access->HasAttribute(row.literal)) {
    ZOVPrtDeclareHoleLiterals();
    parm = ZOVVog_MakeParm(row.name, access.get(), row.literal);
  }
  if (!parm) {
    // The older form, also where the literal attribute cannot hold the parameter.
    parm = row.angle ? parms->CreateAngle(row.name, 1.0) : parms->CreateLength(row.name, 1.0 * scale);
    if (row.attribute && access->HasAttribute(row.attribute)) access->SetSpecObject(row.attribute, parm.get(), 0);
    if (ZOVIDescendants_var children = ZOVIDescendants_var(ioType.get())) children->AddChild(ZOVISpecObject_var(parm.get()));
  }
  ZOVIParmAsStored_var(parm.get())->ValuateStored(value);
  ZOVIParmManipulator_var range = parm->GetManipulator();
  if (!range) {
    range = parms->CreateParmManipulator();
    parm->SetManipulator(range.get());
  }
  if (row.angle) {
    range->SetBounds(0.0, ZOVVogBoundInclusive, 180.0, ZOVVogBoundInclusive);
    range->SetStep(10.0);
  } else {
    range->SetBounds(0.0, ZOVVogBoundInclusive, 0.0, ZOVVogBoundNone);
    range->SetStep(1.0 * scale);
  }
}

void ZOVPrtFHoleSimpleType::GetDefaultAngle(ZOVIContainer_var iContainer, double& oValue) {
  oValue = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CSAngle, 90.0);
}

void ZOVPrtFHoleSimpleType::GetDefaultCDSDiameter(ZOVIContainer_var iContainer, double& oValue) {
  oValue = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CDSDiameter,
                                      12.0 * ZOVExtremeScaleServices::GetScaleFactor(iContainer.get()));
}

void ZOVPrtFHoleSimpleType::GetDefaultDepth(ZOVIContainer_var iContainer, double& oValue) {
  oValue = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CBDepth, 5.0 * ZOVExtremeScaleServices::GetScaleFactor(iContainer.get()));
}

void ZOVPrtFHoleSimpleType::GetDefaultDiameter(ZOVIContainer_var iContainer, double& oValue) {
  oValue = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CBDiameter,
                                      15.0 * ZOVExtremeScaleServices::GetScaleFactor(iContainer.get()));
}
