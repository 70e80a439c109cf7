// The standard type names of hole types, and giving a hole a standard size.
#include "ZOVPrtHoleStandardServices.h"

#include <string>

#include "ZOVIDescendants.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVStdServices.h"

namespace {

// True when the standard of the type lists the size.
bool ListsSize(const char* iType, const ZOVUnicodeString& iStandard, const ZOVUnicodeString& iDescription) {
  // A null type comes from a hole type outside 0 to 4. The standard's name is checked before it
  // becomes part of the lookup key.
  if (!iType || !ZOVStdServices::IsSafeName(iStandard)) return false;
  ZOVIStandardManager_var manager = ZOVStdServices::GetStandardManager();
  ZOVIStandardObject_var standard;
  const std::string key = std::string(iType) + ":" + iStandard.str();
  if (!manager || FAILED(manager->GetStandard(key.c_str(), standard)) || !standard) return false;
  ZOVIStandardValue_var values(manager.get());
  if (!values) return false;
  // For a simple hole and a standard S the key is "SimpleHole:S", and the sizes are read from
  // "SimpleHole:S.Values.Name", rows counted from 1.
  const std::string table = key + ".Values";
  for (int r = 1; r <= values->GetNbValues(table.c_str()); ++r) {
    ZOVUnicodeString name;
    if (SUCCEEDED(values->GetTextValue((table + ".Name").c_str(), r, name)) && name == iDescription) return true;
  }
  return false;
}

}  // namespace

// The order is that of the hole type numbers and must stay in step with the layouts of the
// standard sheets.
const char* ZOVPrtHoleStandardType(int iHoleType) {
  static const char* const names[] = {"SimpleHole", "TaperedHole", "CounterBoredHole", "CounterSunkHole",
                                      "CounterDrilledHole"};
  return iHoleType >= 0 && iHoleType <= 4 ? names[iHoleType] : nullptr;
}

ZOVIVogParm_var ZOVPrtHoleGeometricDescription(const ZOVISpecObject_var& iHole, bool iCreate) {
  ZOVISpecAttrAccess_var access(iHole.get());
  if (!access) return ZOVIVogParm_var();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleGeometricDescription(access);
  // An existing parameter is returned whatever iCreate says, so asking twice does not make a
  // second one.
  ZOVIVogParm_var parm(GetHeldObject(access, key).get());
  if (parm || !iCreate) return parm;
  ZOVIVogParmFactory_var factory(iHole->GetFeatContainer().get());
  ZOVIDescendants_var children(iHole.get());
  if (!factory || !children) return parm;
  // The attribute is made before the parameter, so a hole that refuses it is not left with an
  // unattached parameter.
  if (!access->HasAttribute(key) && !iHole->AddAttribute(strGeometricDescription, tk_specobject, sp_IN)) return parm;
  parm = factory->CreateString(strGeometricDescription, ZOVUnicodeString(""));
  if (!parm) return parm;
  const ZOVISpecObject_var held(parm.get());
  access->SetSpecObject(key, held.get(), 0);
  children->AddChild(held);
  return parm;
}

HRESULT ZOVPrtSetHoleStandard(const ZOVISpecObject_var& iHole, const ZOVUnicodeString& iStandard,
                              const ZOVUnicodeString& iDescription) {
  ZOVINewHole_var hole(iHole.get());
  ZOVISpecAttrAccess_var access(iHole.get());
  if (!hole || !access) return E_FAIL;
  int type = 0;
  hole->GetType(type);
  // The size is checked before anything on the hole is changed.
  if (!ListsSize(ZOVPrtHoleStandardType(type), iStandard, iDescription)) return E_FAIL;
  ZOVIPrtHoleManagement_var management(iHole.get());
  ZOVISpecObject_var table = ZOVPrtHoleStandardTableNamed(iHole, iStandard);
  if (!management || !table) return E_FAIL;
  ZOVIVogParm_var parm = ZOVPrtHoleGeometricDescription(iHole, true);
  if (!parm) return E_FAIL;
  if (FAILED(management->SetGeometricStandard(table))) return E_FAIL;
  // The standard must be set first: the callback on this parameter reads it, and with no standard
  // it would refuse the description instead of valuing the hole.
  parm->Valuate(iDescription);
  ZOVISpecObject_var hold = iHole;
  ZOVUnicodeString description = iDescription;
  // A description created just above may have no callback yet, so the hole is valued here
  // explicitly.
  return ValuateHoleParametersWithStandard(hold, type, description);
}
