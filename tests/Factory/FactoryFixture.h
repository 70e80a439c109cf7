// Helpers of the feature factory tests: the part's factories and readers of what a creation left
// on a feature (attributes, parameters, children).
#ifndef FactoryFixture_h
#define FactoryFixture_h

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIPrtStartUpsFactory.h"
#include "ZOVPadFixture.h"
#include "ZOVSpecContainer.h"

namespace factoryfix {

inline ZOVIContainer* ContainerOf(padfix::PadPart& iPart) { return static_cast<ZOVIContainer*>(iPart.Container()); }
inline ZOVIPrtFactory_var Factory(padfix::PadPart& iPart) { return ZOVIPrtFactory_var(ContainerOf(iPart)); }
inline ZOVIPrtPrivateFactory_var PrivateFactory(padfix::PadPart& iPart) {
  return ZOVIPrtPrivateFactory_var(ContainerOf(iPart));
}
inline ZOVIPrtStartUpsFactory_var StartUps(padfix::PadPart& iPart) {
  return ZOVIPrtStartUpsFactory_var(ContainerOf(iPart));
}

// The object held under the key (empty without value).
inline ZOVISpecObject_var Under(const ZOVBaseUnknown_var& iOwner, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iOwner.get());
  if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return NULL_var;
  return access->GetSpecObject(iKey);
}
inline ZOVIVogParm_var ParmUnder(const ZOVBaseUnknown_var& iOwner, ZOVISpecAttrKey* iKey) {
  return ZOVIVogParm_var(Under(iOwner, iKey).get());
}
inline double Stored(const ZOVIVogParm_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : -12345.0;
}
inline std::string StringUnder(const ZOVBaseUnknown_var& iOwner, const char* iName) {
  ZOVISpecAttrAccess_var access(iOwner.get());
  ZOVUnicodeString value;
  if (access) access->GetStringValue(ZOVSpecAttrKeyOf(iName), value);
  return value.str();
}
inline double DoubleUnder(const ZOVBaseUnknown_var& iOwner, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iOwner.get());
  double value = -12345.0;
  if (access) access->GetDoubleValue(iKey, value);
  return value;
}
inline bool IsChildOf(const ZOVBaseUnknown_var& iChild, const ZOVBaseUnknown_var& iFather) {
  ZOVIDescendants_var children(iFather.get());
  ZOVISpecObject_var child(iChild.get());
  return children && child && children->GetPosition(child.get()) > 0;
}
inline int MemberCount(padfix::PadPart& iPart, const char* iType) {
  ZOVListValZOVISpecObject_var members;
  ContainerOf(iPart)->ListMembersHere(iType, members);
  return members.Size();
}

// A catalog directory for one test: the part library's catalogs with start-ups taken out of
// "Pym.feat"; the platform reads catalogs from it while the object lives.
class CatalogsWithout {
 public:
  explicit CatalogsWithout(std::initializer_list<std::string> iStartUps) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zovcat-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    _dir = made ? made : "";
    std::string source = std::string(ZOV_TEST_RESOURCE_DIR) + "/catalogs";
    for (const auto& entry : std::filesystem::directory_iterator(source))
      std::filesystem::copy_file(entry.path(), std::filesystem::path(_dir) / entry.path().filename());
    std::ifstream in(std::filesystem::path(_dir) / "Pym.feat");
    std::stringstream kept;
    bool skipping = false;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("startup ", 0) == 0) {
        std::istringstream words(line.substr(8));
        std::string name;
        words >> name;
        skipping = false;
        for (const std::string& s : iStartUps) skipping = skipping || s == name;
      }
      if (!skipping) kept << line << "\n";
    }
    in.close();
    std::ofstream(std::filesystem::path(_dir) / "Pym.feat") << kept.str();
    ZOVSpecContainer::SetCatalogDirectory(_dir.c_str());
  }
  ~CatalogsWithout() {
    ZOVSpecContainer::SetCatalogDirectory(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  CatalogsWithout(const CatalogsWithout&) = delete;
  CatalogsWithout& operator=(const CatalogsWithout&) = delete;

 private:
  std::string _dir;
};

}  // namespace factoryfix

#endif
