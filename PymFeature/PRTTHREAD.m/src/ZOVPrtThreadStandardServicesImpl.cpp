// The design tables a part keeps for its thread standard files, made, removed and read on behalf of
// other libraries; the tables are those of the thread-standard adapter.
#include <string>

#include "ZOVClassMacros.h"
#include "ZOVIDesignTable.h"
#include "ZOVIPrtThreadStandardServices.h"
#include "ZOVISpecObject.h"
#include "ZOVOsmExternalServices.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVStdServices.h"
#include "ZOVThreadStandardTable.h"

namespace {

// The file's name before its first "."; empty without "." or with one in first place.
ZOVUnicodeString TableName(const ZOVUnicodeString& iFile) {
  const std::string& s = iFile.str();
  const size_t dot = s.find('.');
  return dot == std::string::npos || dot == 0 ? ZOVUnicodeString() : ZOVUnicodeString(s.substr(0, dot));
}

// The part's table of that name; null when none.
ZOVISpecObject_var TableNamed(const ZOVISpecObject_var& iFeature, const ZOVUnicodeString& iName) {
  ZOVListValZOVISpecObject_var tables = ZOVPrtPartThreadTables(iFeature.get());
  for (int i = 1; i <= tables.Size(); ++i)
    if (tables[i] && tables[i]->GetName() == iName) return tables[i];
  return ZOVISpecObject_var();
}

// The decimal separator swapped, when the text holds one kind only.
ZOVUnicodeString Swapped(const ZOVUnicodeString& iText) {
  std::string s = iText.str();
  const bool dot = s.find('.') != std::string::npos, comma = s.find(',') != std::string::npos;
  if (dot == comma) return iText;
  for (char& c : s)
    if (c == (dot ? '.' : ',')) c = dot ? ',' : '.';
  return ZOVUnicodeString(s);
}

}  // namespace

class ZOVPrtThreadStandardServicesImpl : public virtual ZOVIPrtThreadStandardServices {
  ZOVDeclareClass;

 public:
  HRESULT CreateDesignTableFromFile(const ZOVUnicodeString& iDirectory, const ZOVUnicodeString& iFile,
                                    const ZOVISpecObject_var& iFeature) override {
    // Only a thread standard of the standards' folder is read, by its name.
    const ZOVUnicodeString name = TableName(iFile);
    const std::string folder = ZOVStdServices::GetStandardDirectory().str() + "/thread";
    ZOVThreadStandardTable standard;
    if (!iFeature || iFile.GetLengthInChar() == 0 || iDirectory.str() != folder || iFile.str() != name.str() + ".xml" ||
        FAILED(standard.Load(name)))
      return E_INVALIDARG;
    if (TableNamed(iFeature, name)) return 1;
    ZOVISpecObject_var table = ZOVPrtCreateThreadTable(iFeature.get(), ZOVUnicodeString(folder + "/" + iFile.str()), name);
    ZOVIDesignTable_var design(table.get());
    if (!design) return E_FAIL;
    // The table keeps its values; the file no longer stands behind its sheet.
    if (ZOVIVogSheet_var sheet = design->GetSheet()) {
      sheet->SetFlag(1);
      ZOVOsmExternalServices::Break(sheet.get(), "filepath", 0);
    }
    return S_OK;
  }

  HRESULT RemoveDesignTableOfFile(const ZOVUnicodeString& iFile, const ZOVISpecObject_var& iFeature) override {
    if (!iFeature || iFile.GetLengthInChar() == 0) return E_INVALIDARG;
    ZOVISpecObject_var table = TableNamed(iFeature, TableName(iFile));
    if (!table) return E_FAIL;
    if (ZOVPrtThreadTableUsers(table).Size() > 0) return 1;
    return ZOVPrtDeleteThreadTable(iFeature.get(), table);
  }

  HRESULT FindThreadValues(const ZOVUnicodeString& iFile, const ZOVISpecObject_var& iFeature,
                           ZOVUnicodeString& ioDesignation, double& oMinor, double& oNominal, double& oPitch) override {
    if (!iFeature || iFile.GetLengthInChar() == 0 || ioDesignation.GetLengthInChar() == 0) return E_INVALIDARG;
    ZOVISpecObject_var table = TableNamed(iFeature, TableName(iFile));
    if (!table) return E_FAIL;
    ZOVListValZOVUnicodeString designations;
    ZOVPrtThreadTableLabels(table, designations);
    const ZOVUnicodeString alternate = Swapped(ioDesignation);
    int found = 0;
    for (int i = 1; i <= designations.Size() && !found; ++i)
      if (designations[i] == ioDesignation || designations[i] == alternate) found = i;
    ZOVThreadStandardTable sizes;
    if (!found || !ZOVPrtReadThreadTable(table, sizes) || !sizes.GetSize(found)) return E_FAIL;
    ioDesignation = designations[found];
    oNominal = sizes.GetSize(found)->nominal;
    oPitch = sizes.GetSize(found)->pitch;
    oMinor = sizes.GetSize(found)->minor;
    return S_OK;
  }

  HRESULT ListThreadDesignations(const ZOVUnicodeString& iFile, const ZOVISpecObject_var& iFeature,
                                 ZOVListValZOVUnicodeString& oList) override {
    if (!iFeature || iFile.GetLengthInChar() == 0) return E_INVALIDARG;
    ZOVISpecObject_var table = TableNamed(iFeature, TableName(iFile));
    if (!table) return E_FAIL;
    ZOVPrtThreadTableLabels(table, oList);
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtThreadStandardServicesImpl, Implementation, ZOVBaseUnknown, "ZOVnull");
ZOVImplementBOA(ZOVIPrtThreadStandardServices, ZOVPrtThreadStandardServicesImpl);
ZOVImplementCreationByName(ZOVPrtThreadStandardServicesImpl);
