#ifndef ZOVIMfAgregatedTool_h
#define ZOVIMfAgregatedTool_h
// A feature that aggregates a tool of its own (a body gathering the features it replicates).
#include "ZOVSpecTypes.h"

#define ZOVIMfAgregatedTool_OPS(X)                                                                   \
  /* The tool with one reference for the caller; *ioTool must be null on entry. E_FAIL without tool. */ \
  X(HRESULT, GetAgregatedTool, (ZOVISpecObject * *ioTool), (ioTool))                                \
  /* The tool's features but its sketches, in a new list the caller owns; *ioFeatures must be null   \
     on entry. E_FAIL without tool. */                                                               \
  X(HRESULT, GetAgregatedToolFeatures, (ZOVListValZOVISpecObject_var * *ioFeatures), (ioFeatures))   \
  /* The tool's own result body; E_FAIL when the tool gives none apart from the feature's. */       \
  X(HRESULT, GetAgregatedToolBody, (ZOVBaseUnknown * *oBody), (oBody))
#define ZOVIMfAgregatedTool_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfAgregatedTool_OPS(X)
ZOVDeclareInterface(ZOVIMfAgregatedTool, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfAgregatedTool_OPS, "")

#endif
