#ifndef ZOVITTRSOnDemandDisplay_h
#define ZOVITTRSOnDemandDisplay_h
// Technological results shown on demand: the text that describes a feature (its lines appended), its
// name and the children shown under it.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"

#define ZOVITTRSOnDemandDisplay_OPS(X)                                                          \
  /* Appends the feature's lines to the text. */                                                \
  X(HRESULT, GetDisplayText, (ZOVUnicodeString & ioText), (ioText))                             \
  /* Asks the feature to bring its display up to date. */                                       \
  X(HRESULT, RefreshDisplay, (), ())                                                            \
  /* The kind of display the feature asks for (0: text). */                                     \
  X(HRESULT, GetDisplayKind, (int& oKind), (oKind))                                             \
  X(HRESULT, GetName, (ZOVUnicodeString & oName), (oName))                                      \
  /* The objects shown under the feature (appended). */                                         \
  X(HRESULT, GetChildrenList, (ZOVListValZOVBaseUnknown_var & ioChildren), (ioChildren))
#define ZOVITTRSOnDemandDisplay_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITTRSOnDemandDisplay_OPS(X)
ZOVDeclareInterface(ZOVITTRSOnDemandDisplay, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITTRSOnDemandDisplay_OPS, "")

// The host's adapter of the interface, for extensions of features: no text, nothing to refresh,
// kind 0, the extended feature's name (ZOVISpecObject), no children. Implementations derive from it.
class ZOV_EXPORT ZOVETTRSOnDemandDisplayAdapt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVETTRSOnDemandDisplayAdapt();
  ~ZOVETTRSOnDemandDisplayAdapt() override;
  virtual HRESULT GetDisplayText(ZOVUnicodeString& ioText);
  virtual HRESULT RefreshDisplay();
  virtual HRESULT GetDisplayKind(int& oKind);
  virtual HRESULT GetName(ZOVUnicodeString& oName);
  virtual HRESULT GetChildrenList(ZOVListValZOVBaseUnknown_var& ioChildren);
};

#endif
