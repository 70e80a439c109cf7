/*
 * Traces an object back to its container and uses the container's name as the key for document
 * identity and provenance flags. The two flag tables are process-wide and separate, so setting a
 * flag in one leaves the other as it was. Containers of equal name share one entry, and an empty
 * name is neither stored nor found.
 */
#include "ZOVOmbDocumentServices.h"

#include <map>
#include <string>

#include "ZOVIContainer.h"
#include "ZOVISpecObject.h"

namespace {

// Built on the first call, so a setter run during static initialisation finds the map ready.
std::map<std::string, int>& QelFlags() {
  static std::map<std::string, int> m;
  return m;
}
std::map<std::string, int>& BackedFlags() {
  static std::map<std::string, int> m;
  return m;
}

// A container stands for itself; otherwise the object's feature container is taken, null when the
// object is neither.
ZOVIContainer_var ContainerOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return ZOVIContainer_var();
  ZOVIContainer_var container(iObject);
  if (container) return container;
  ZOVISpecObject_var spec(iObject);
  return spec ? spec->GetFeatContainer() : ZOVIContainer_var();
}

std::string NameOf(ZOVBaseUnknown* iObject) {
  ZOVIContainer_var container = ContainerOf(iObject);
  return container ? container->GetContainerName().str() : std::string();
}

}  // namespace

ZOVBaseUnknown_var ZOVOmbObjectNavigation::GetComponent(ZOVBaseUnknown* iObject) {
  ZOVIContainer_var container = ContainerOf(iObject);
  return ZOVBaseUnknown_var(container.get());
}

int ZOVOmbIsQelINJubData(ZOVBaseUnknown* iComponent) {
  std::string name = NameOf(iComponent);
  // find, unlike operator[], adds no entry for a name merely asked about.
  auto it = QelFlags().find(name);
  return (!name.empty() && it != QelFlags().end()) ? it->second : 0;
}

void ZOVOmbSetQelINJubData(ZOVBaseUnknown* iComponent, int iFlag) {
  std::string name = NameOf(iComponent);
  if (!name.empty()) QelFlags()[name] = iFlag;
}

ZOVUnicodeString ZOVDocument::GetDocId(ZOVBaseUnknown* iObject) { return ZOVUnicodeString(NameOf(iObject).c_str()); }

int ZOVDwcProperty::IsZOVBackedFromJub(const ZOVUnicodeString& iDocId, const ZOVUnicodeString&) {
  auto it = BackedFlags().find(iDocId.str());
  return (!iDocId.str().empty() && it != BackedFlags().end()) ? it->second : 0;
}

void ZOVDwcProperty::SetZOVBackedFromJub(const ZOVUnicodeString& iDocId, int iFlag) {
  if (!iDocId.str().empty()) BackedFlags()[iDocId.str()] = iFlag;
}
