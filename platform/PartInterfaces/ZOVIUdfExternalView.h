#ifndef ZOVIUdfExternalView_h
#define ZOVIUdfExternalView_h
// A feature's view for template copies: the components a copy of the feature duplicates besides the
// ones given.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIUdfExternalView_OPS(X)                                                                    \
  /* The components to duplicate with iComponents: appended to *ioDuplicated (the list made when     \
     null; the caller deletes it). */                                                                 \
  X(HRESULT, GetDuplicateComponents,                                                                  \
    (const ZOVListValZOVISpecObject_var& iComponents, ZOVListValZOVISpecObject_var*& ioDuplicated),   \
    (iComponents, ioDuplicated))                                                                      \
  /* The same, with the external parents of the copy: *ioParents and *ioObjects are filled like        \
     *ioDuplicated; the two integers are the copy's mode and options. */                               \
  X(HRESULT, GetDuplicateComponentsAndExtParent,                                                      \
    (const ZOVListValZOVISpecObject_var& iComponents, ZOVListValZOVISpecObject_var*& ioDuplicated,    \
     ZOVListValZOVISpecObject_var*& ioParents, int iMode, int iOptions,                               \
     ZOVListValZOVISpecObject_var*& ioObjects),                                                      \
    (iComponents, ioDuplicated, ioParents, iMode, iOptions, ioObjects))
#define ZOVIUdfExternalView_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIUdfExternalView_OPS(X)
ZOVDeclareInterface(ZOVIUdfExternalView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIUdfExternalView_OPS, "")

// The host's adapter: a feature duplicates nothing beyond the given components and names no
// external parent; the lists are left as they are (S_OK).
class ZOV_EXPORT ZOVMmrUdfExternalViewAdapter : public virtual ZOVIUdfExternalView {
  ZOVDeclareClass;

 public:
  ZOVMmrUdfExternalViewAdapter();
  ~ZOVMmrUdfExternalViewAdapter() override;
  HRESULT GetDuplicateComponents(const ZOVListValZOVISpecObject_var& iComponents,
                                 ZOVListValZOVISpecObject_var*& ioDuplicated) override;
  HRESULT GetDuplicateComponentsAndExtParent(const ZOVListValZOVISpecObject_var& iComponents,
                                             ZOVListValZOVISpecObject_var*& ioDuplicated,
                                             ZOVListValZOVISpecObject_var*& ioParents, int iMode, int iOptions,
                                             ZOVListValZOVISpecObject_var*& ioObjects) override;
};

#endif
