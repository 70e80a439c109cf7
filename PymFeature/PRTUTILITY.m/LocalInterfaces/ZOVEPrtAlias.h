#ifndef ZOVEPrtAlias_h
#define ZOVEPrtAlias_h
// Alias of limits and axes: the "PymNLS" message whose key the feature's "MMAlias" attribute
// holds, else the feature's display name.
#include "ZOVClassMacros.h"
#include "ZOVIAlias.h"

class ZOVEPrtAlias : public virtual ZOVIAlias {
  ZOVDeclareClass;

 public:
  ZOVEPrtAlias();
  ~ZOVEPrtAlias() override;

  // Empty when the feature has no "MMAlias" attribute; the catalog message of the key it holds
  // (the key itself when "PymNLS" lacks it); the display name when it holds no value.
  ZOVUnicodeString GetAlias() override;
  // Writes the string into "MMAlias": S_OK; E_FAIL (nothing written) when the feature lacks it.
  HRESULT SetAlias(const ZOVUnicodeString& iAlias) override;
};

#endif
