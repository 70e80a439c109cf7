#ifndef ZOVSpecContainer_h
#define ZOVSpecContainer_h
// The native feature container: holds its members, its open start-up catalogs and answers
// ZOVIContainer, ZOVITeskFeatureFactory and ZOVICatalogManager. Its late type is "ZOVPrtCont",
// a sub-type of "ZOVFeatCont", so extensions registered for either type apply to it.
#include <map>
#include <string>
#include <vector>
#include "ZOVICatalogManager.h"
#include "ZOVIContainer.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVSpecObject.h"

class ZOV_EXPORT ZOVSpecContainer : public virtual ZOVIContainer,
                                    public virtual ZOVITeskFeatureFactory,
                                    public virtual ZOVICatalogManager {
 public:
  // New container (reference count 1), of late type iType (default "ZOVPrtCont").
  static ZOVSpecContainer* Create(const char* iName = "Part", const char* iType = nullptr);
  const char* GetLateType() const override { return _type.c_str(); }

  // ZOVIContainer
  ZOVUnicodeString GetContainerName() override;
  int GetMemberCount() override;
  HRESULT ListMembersHere(const char* iType, ZOVListValZOVISpecObject_var& ioList) override;
  ZOVISpecObject_var FindMember(const ZOVUnicodeString& iName) override;
  int IsMember(ZOVBaseUnknown* iObject) override;
  // ZOVITeskFeatureFactory
  HRESULT GetStartUp(const ZOVUnicodeString& iType, const ZOVUnicodeString& iCatalog,
                     ZOVISpecObject_var& oStartUp) override;
  ZOVISpecObject_var InstanciateStartUp(const ZOVUnicodeString& iType, const ZOVUnicodeString& iClientId) override;
  // ZOVICatalogManager
  HRESULT OpenCatalog(const ZOVUnicodeString& iCatalogName, const ZOVUnicodeString& iClientId) override;
  int IsCatalogOpen(const ZOVUnicodeString& iCatalogName) override;
  HRESULT ListStartUps(const ZOVUnicodeString& iCatalogName, ZOVListValZOVUnicodeString& ioTypes) override;
  ZOVUnicodeString GetLastDiagnostic() override;

  // --- native
  // Takes a reference on the object and makes it a member (its container becomes this one).
  void AddMember(ZOVSpecObject* iObject);
  // Drops the member (releases the container's reference); 0 when it was none.
  int RemoveMember(ZOVSpecObject* iObject);
  // Fresh member name "<base>.<n>" (n counts per base name from 1).
  std::string MakeUniqueName(const char* iBase);
  // Start-up of a type in any open catalog (borrowed), or null.
  ZOVSpecObject* FindStartUp(const char* iType, const char* iCatalog = nullptr);
  // Breaks every link between members and drops them (done by the destructor too).
  void Close();

  // Directory the catalogs are read from ("" = <resources>/catalogs).
  static void SetCatalogDirectory(const char* iDirectory);
  static std::string GetCatalogDirectory();
  // Catalog given as text under a name (tests, generated catalogs); wins over a file.
  static void RegisterCatalogText(const char* iCatalogName, const char* iText);

 protected:
  ZOVSpecContainer(const char* iName, const char* iType);
  ~ZOVSpecContainer() override;

 private:
  struct Catalog {
    std::string name;
    std::vector<ZOVSpecObject*> startUps;  // strong
  };
  HRESULT LoadCatalog(const std::string& iName, int iDepth);
  std::string _name, _type, _diagnostic;
  std::vector<ZOVSpecObject*> _members;  // strong
  std::vector<Catalog> _catalogs;
  std::map<std::string, int> _counters;
  bool _closing = false;
};

#endif
