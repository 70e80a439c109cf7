// Hole standard files and the design tables the part stores for them: the register
// strHole_GeomStandard and the aggregating list strHole_ListStdGeom on the part feature.
#include <cstdlib>
#include <memory>

#include "LifeCycleObject.h"
#include "ZOVILinkableObject.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogRelation.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtThreadTextureServices.h"

namespace {

// The part feature of a feature's container; null outside a part.
ZOVISpecObject_var PartFeature(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  return container ? container->GetPart() : ZOVISpecObject_var();
}

// A list attribute of the part feature and its key; added when asked and missing.
struct PartList {
  ZOVISpecObject_var part;
  ZOVISpecAttrAccess_var access;
  ZOVISpecAttrKey* key = nullptr;
  explicit operator bool() const { return access && key && access->HasAttribute(key); }
  ZOVListValZOVISpecObject_var Objects() const {
    ZOVListValZOVISpecObject_var objects;
    if (*this && access->TestAttributeValue(key)) access->ListSpecObjects(key, objects);
    return objects;
  }
};
PartList ListOf(const ZOVISpecObject_var& iFeature, const char* iName, int iElementKind, bool iCreate) {
  PartList list;
  list.part = PartFeature(iFeature);
  if (!list.part) return list;
  if (iCreate && !list.part->GetAttribute(iName)) list.part->AddAttribute(iName, tk_list, iElementKind, sp_NEUTRAL);
  list.access = ZOVISpecAttrAccess_var(list.part.get());
  list.key = list.access ? list.access->GetAttrKey(iName) : nullptr;
  return list;
}
PartList Register(const ZOVISpecObject_var& iFeature, bool iCreate) {
  return ListOf(iFeature, strHole_GeomStandard, tk_specobject, iCreate);
}
PartList Aggregation(const ZOVISpecObject_var& iFeature, bool iCreate) {
  return ListOf(iFeature, strHole_ListStdGeom, tk_component, iCreate);
}

// The design table the hole refers to as its geometric standard; null when none.
ZOVISpecObject_var HeldTable(const ZOVISpecObject_var& iHole) {
  ZOVISpecAttrAccess_var access(iHole.get());
  return access ? GetHeldObject(access, ZOVKeySetPym::GetKeyHoleGeometricStandard()) : ZOVISpecObject_var();
}

ZOVUnicodeString StandardName(const ZOVISpecObject_var& iHole) {
  ZOVISpecObject_var table = HeldTable(iHole);
  return table ? table->GetName() : ZOVUnicodeString();
}

// The part's stored table of that name; null when none.
ZOVISpecObject_var StoredTable(const ZOVISpecObject_var& iFeature, const ZOVUnicodeString& iName) {
  ZOVISpecObject_var table;
  unsigned char found = 0;
  ZOVISpecObject_var feature = iFeature;
  ZOVUnicodeString name = iName;
  IsStandardAlreadyStoredInData(feature, name, table, found);
  return found ? table : ZOVISpecObject_var();
}

void Remove(ZOVBaseUnknown* iObject) {
  if (LifeCycleObject_var life{iObject}) life->remove(0);
}

}  // namespace

HRESULT GetListOfStandardFiles(int& iHoleType, ZOVListValZOVUnicodeString& ioFiles, ZOVListValZOVUnicodeString& ioPaths) {
  const char* type = ZOVPrtHoleStandardType(iHoleType);
  ZOVUnicodeString typeName(type ? type : "");
  std::unique_ptr<ZOVListVal<ZOVUnicodeString>> host(ZOVStdServices::GetStandardFiles(typeName));
  if (host && host->Size() > 0) {
    ioFiles.Append(*host);
    return E_FAIL;
  }
  int modes[2] = {0, 1};
  const char* variables[2] = {"ZOVDefaultCollectionStandard", "ZOVCollectionStandard"};
  for (int i = 0; i < 2; ++i)
    if (const char* value = std::getenv(variables[i])) {
      ZOVUnicodeString list(value);
      RetrieveStandardFiles(typeName, list, modes[i], ioFiles, ioPaths);
    }
  return E_FAIL;
}

HRESULT RetrieveStandardFiles(ZOVUnicodeString iTypeName, ZOVUnicodeString& ioDirectories, int& iMode,
                              ZOVListValZOVUnicodeString& ioFiles, ZOVListValZOVUnicodeString& ioPaths) {
  ZOVStdServices::SearchStandardDirectories(iTypeName, ioDirectories, iMode, ioFiles, ioPaths);
  // A list of several directories is left holding its last one.
  const std::string& list = ioDirectories.str();
  const size_t last = list.rfind(';');
  if (last != std::string::npos) ioDirectories = ZOVUnicodeString(list.substr(last + 1));
  return S_OK;
}

HRESULT RemoveFileExtensions(ZOVListValZOVUnicodeString& iNames, ZOVListValZOVUnicodeString& ioStems) {
  for (int i = 1; i <= iNames.Size(); ++i) {
    const std::string& s = iNames[i].str();
    const size_t dot = s.find('.');
    ioStems.Append(dot == std::string::npos || dot == 0 ? iNames[i] : ZOVUnicodeString(s.substr(0, dot)));
  }
  return S_OK;
}

HRESULT GetNamesOfHoleStandard(int& iHoleType, ZOVListValZOVUnicodeString& ioNames) {
  ZOVListValZOVUnicodeString files, paths;
  GetListOfStandardFiles(iHoleType, files, paths);
  return RemoveFileExtensions(files, ioNames);
}

HRESULT CreateUserDesignTable(ZOVISpecObject_var& iFeature, int& iHoleType, ZOVUnicodeString& ioPath,
                              ZOVUnicodeString& iStandardName, ZOVISpecObject_var& oTable) {
  if (!iFeature) return E_FAIL;
  const char* type = ZOVPrtHoleStandardType(iHoleType);
  // Names come from outside: one that could name a file elsewhere is no standard.
  if (!type || !ZOVStdServices::IsSafeName(iStandardName)) return E_FAIL;
  const bool noPath = ioPath.IsNull();
  if (noPath) {
    ZOVListValZOVUnicodeString files, paths, names;
    GetListOfStandardFiles(iHoleType, files, paths);
    RemoveFileExtensions(files, names);
    const int i = names.Locate(iStandardName);
    if (i == 0) return E_FAIL;
    if (paths.Size() >= i) ioPath = paths[i];
  }
  ZOVIStandardManager_var manager = ZOVMfGetStandardManager(iFeature.get());
  if (noPath) {
    if (!manager) return S_OK;
    ZOVListValZOVUnicodeString loaded;
    manager->ListStandards(loaded);
    if (loaded.Locate(iStandardName) == 0 && FAILED(manager->LoadStandard(iStandardName + ".xml", type))) return S_OK;
  }
  ZOVIVogRelationFactory_var factory(iFeature->GetFeatContainer().get());
  ZOVIDesignTable_var table = factory ? factory->CreateDesignTable(iStandardName, iStandardName, ioPath, 1, 1)
                                      : ZOVIDesignTable_var();
  if (!table) return S_OK;
  oTable = ZOVISpecObject_var(table.get());
  ZOVISpecAttribute_var registerList;
  if (SUCCEEDED(ReturnGeomDesignTableList(iFeature, registerList)) && registerList)
    if (PartList list = Register(iFeature, false)) list.access->SetSpecObject(list.key, oTable.get(), 0);
  AgregationOfGeomDesignTable(iFeature, oTable);
  if (ZOVIVogRelation_var relation{table.get()}) relation->SetState(2);
  ZOVUnicodeString key = ZOVUnicodeString(type) + ":" + iStandardName;
  ZOVIVogSheet_var sheet;
  CreateHoleStandardSheet(iHoleType, factory, manager, ioPath, key, sheet);
  if (sheet) table->SetSheet(sheet.get());
  table->SetMode(1);
  table->SetLinkedToFile(0);
  return S_OK;
}

HRESULT ReturnGeomDesignTableList(ZOVISpecObject_var& iFeature, ZOVISpecAttribute_var& oList) {
  oList = ZOVISpecAttribute_var();
  if (!iFeature) return E_FAIL;
  PartList list = Register(iFeature, true);
  if (list) oList = list.part->GetAttribute(strHole_GeomStandard);
  return S_OK;
}

HRESULT ReturnGeomDesignTableListExistinginData(ZOVISpecObject_var& iFeature, ZOVISpecAttribute_var& oList) {
  oList = ZOVISpecAttribute_var();
  if (!iFeature) return E_FAIL;
  PartList list = Aggregation(iFeature, false);
  if (list) oList = list.part->GetAttribute(strHole_ListStdGeom);
  return S_OK;
}

HRESULT AgregationOfGeomDesignTable(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iTable) {
  PartList list = Aggregation(iFeature, true);
  if (!list || !iTable) return E_FAIL;
  return SUCCEEDED(list.access->SetSpecObject(list.key, iTable.get(), 0)) ? S_OK : E_FAIL;
}

HRESULT RemoveAgregationOfGeomDesignTable(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iTable) {
  ZOVISpecObject_var part = PartFeature(iFeature);
  ZOVISpecAttrAccess_var access(part.get());
  if (!access) return E_FAIL;
  bool any = false;
  if (ZOVISpecAttrKey* key = access->GetAttrKey(strHole_ListStdGeom); key && access->HasAttribute(key)) {
    any = true;
    if (iTable) access->RemoveValue(key, iTable.get());
  }
  if (ZOVISpecAttrKey* key = access->GetAttrKey(strHole_THDescription); key && access->HasAttribute(key)) {
    any = true;
    if (access->TestAttributeValue(key)) access->UnsetAttributeValue(key);
  }
  return any ? S_OK : E_FAIL;
}

HRESULT IsStandardAlreadyStoredInData(ZOVISpecObject_var& iFeature, ZOVUnicodeString& iStandardName,
                                      ZOVISpecObject_var& oTable, unsigned char& oFound) {
  oFound = 0;
  PartList list = Aggregation(iFeature, false);
  if (!list) return E_FAIL;
  ZOVListValZOVISpecObject_var tables = list.Objects();
  for (int i = 1; i <= tables.Size(); ++i)
    if (tables[i] && tables[i]->GetName() == iStandardName) {
      oTable = tables[i];
      oFound = 1;
      break;
    }
  return S_OK;
}

HRESULT IsStandardAlreadyStoredOnFeature(ZOVISpecObject_var& iHole, ZOVUnicodeString& iStandardName,
                                         unsigned char& oFound) {
  oFound = 0;
  if (!ZOVIPrtHoleManagement_var(iHole.get())) return E_FAIL;
  const ZOVUnicodeString name = StandardName(iHole);
  oFound = !name.IsNull() && name == iStandardName ? 1 : 0;
  return S_OK;
}

HRESULT CleanDefaultGeomStandardInPart(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iTable,
                                       unsigned char& oIsDefault) {
  oIsDefault = 0;
  if (!iTable || !iFeature) return E_FAIL;
  // The holes referring to the table through their geometric standard.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> referring(
      iTable->InverseAttrLink(ZOVINewHole::MetaObject()->IsA(), strGeometricStandard));
  if (!referring) return E_FAIL;
  if (referring->Size() != 1) return E_FAIL;
  const ZOVISpecObject_var user((*referring)[1].get());
  const ZOVUnicodeString name = iTable->GetName();
  for (int type = 0; type <= 4 && !oIsDefault; ++type) {
    ZOVListValZOVUnicodeString names;
    GetNamesOfHoleStandard(type, names);
    oIsDefault = names.Locate(name) > 0 ? 1 : 0;
  }
  if (oIsDefault && user && user->GetBaseObject() == iFeature->GetBaseObject()) {
    if (PartList list = Register(iFeature, false)) list.access->RemoveValue(list.key, iTable.get());
    RemoveAgregationOfGeomDesignTable(iFeature, iTable);
  }
  return E_FAIL;
}

HRESULT DestroyStandardTable(ZOVISpecObject_var& iTable) {
  ZOVIDesignTable_var table(iTable.get());
  if (!table) return S_OK;
  table->ResetConfiguration();
  ZOVIVogSheet_var sheet = table->GetSheet();
  table->SetSheet(nullptr);
  Remove(sheet.get());
  Remove(table.get());
  return S_OK;
}

HRESULT ResetHoleModelGeometricStandard(ZOVISpecObject_var& iHole) {
  ZOVINewHole_var hole(iHole.get());
  ZOVIPrtHoleManagement_var management(iHole.get());
  if (!hole || !management) return E_FAIL;
  ZOVISpecObject_var table, none;
  management->GetGeometricStandard(table);
  unsigned char isDefault = 0;
  CleanDefaultGeomStandardInPart(iHole, table, isDefault);
  if (isDefault) DestroyStandardTable(table);
  management->SetGeometricStandard(none);
  ZOVUnicodeString empty;
  management->SetGeometricDescription(empty);
  int threaded = 0;
  hole->GetThreadType(threaded);
  if (threaded == 1) {
    int textured = 0;
    IsVizualisationTextureAlreadyCreated(iHole, textured);
    if (textured) ResetThreadTapTextureEffect(iHole);
    hole->SetThreadType(0);
  }
  return S_OK;
}

ZOVISpecObject_var ZOVPrtHoleGeometricStandardTable(const ZOVISpecObject_var& iHole) {
  return ZOVINewHole_var(iHole.get()) ? HeldTable(iHole) : ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVPrtHoleStandardTableNamed(const ZOVISpecObject_var& iHole, const ZOVUnicodeString& iName) {
  ZOVINewHole_var hole(iHole.get());
  if (!hole || iName.IsNull()) return ZOVISpecObject_var();
  if (ZOVISpecObject_var table = StoredTable(iHole, iName)) return table;
  int type = -1;
  hole->GetType(type);
  ZOVISpecObject_var feature = iHole, table;
  ZOVUnicodeString path, name = iName;
  CreateUserDesignTable(feature, type, path, name, table);
  return table;
}
