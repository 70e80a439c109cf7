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
    (iComponents, ioDuplicated, ioParents, iMode, iOptions, ioObjects))                               \
  /* Features a copy of iComponents needs besides them, appended to *ioFeatures (made when null). */ \
  X(HRESULT, AddNecessaryFeatures,                                                                    \
    (const ZOVListValZOVISpecObject_var& iComponents, ZOVListValZOVISpecObject_var*& ioFeatures),     \
    (iComponents, ioFeatures))                                                                        \
  /* The same list computed afresh: *oFeatures is a new list (the caller deletes it); the second      \
     form restricts it to the copy's mode. */                                                          \
  X(HRESULT, ComputeNecessaryFeatures,                                                                \
    (const ZOVListValZOVISpecObject_var& iComponents, ZOVListValZOVISpecObject_var*& oFeatures),      \
    (iComponents, oFeatures))                                                                         \
  X(HRESULT, ComputeNecessaryFeatures,                                                                \
    (const ZOVListValZOVISpecObject_var& iComponents, ZOVListValZOVISpecObject_var*& oFeatures,       \
     int iMode),                                                                                      \
    (iComponents, oFeatures, iMode))                                                                  \
  /* Names of the attributes whose values are the feature's parents, appended to ioNames. */         \
  X(HRESULT, GetParentsAttributes, (ZOVListValZOVUnicodeString & ioNames), (ioNames))                \
  /* Those of them a copy takes as external parents (inputs it does not duplicate). */               \
  X(HRESULT, GetExternalParentsAttributes, (ZOVListValZOVUnicodeString & ioNames), (ioNames))        \
  /* Inputs the copy asks the user for besides the external parents, appended to *ioInputs. */       \
  X(HRESULT, GetSpecificInputs, (ZOVListValZOVISpecObject_var*& ioInputs), (ioInputs))               \
  /* Called on the feature's copy once the template is instantiated from iTemplateFeature. */        \
  X(HRESULT, RestoreOnInstanciation, (const ZOVISpecObject_var& iTemplateFeature), (iTemplateFeature)) \
  /* What the feature may be in a template: 1 yes, 0 no. */                                           \
  X(int, CanBeComponent, (), ())                                                                      \
  X(int, CanBeRootComponent, (), ())                                                                  \
  X(int, CanBeMainOutput, (), ())                                                                     \
  X(int, CanBeSecondaryOutput, (), ())                                                                \
  X(int, CanBeShared, (), ())                                                                         \
  /* The feature a copy holds in its place (none: the feature itself). */                            \
  X(HRESULT, GetSubstituteFeature, (ZOVISpecObject_var & oSubstitute), (oSubstitute))                \
  /* Whether a copy of the feature may be placed under iDestination: 1 yes, 0 no. */                 \
  X(int, IsDestValid, (const ZOVISpecObject_var& iDestination), (iDestination))
#define ZOVIUdfExternalView_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIUdfExternalView_OPS(X)
ZOVDeclareInterface(ZOVIUdfExternalView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIUdfExternalView_OPS, "")

// The host's adapter: a feature duplicates nothing beyond the given components, needs no further
// feature, names no parent attribute and no specific input, has no substitute, and may be any kind of
// component and output, not shared, under any destination; the lists are left as they are (S_OK).
// The external parents are the parent attributes no ExcludeThisAttributeFromExternalParentsAttributs
// leaves out.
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
  HRESULT AddNecessaryFeatures(const ZOVListValZOVISpecObject_var& iComponents,
                               ZOVListValZOVISpecObject_var*& ioFeatures) override;
  HRESULT ComputeNecessaryFeatures(const ZOVListValZOVISpecObject_var& iComponents,
                                   ZOVListValZOVISpecObject_var*& oFeatures) override;
  HRESULT ComputeNecessaryFeatures(const ZOVListValZOVISpecObject_var& iComponents,
                                   ZOVListValZOVISpecObject_var*& oFeatures, int iMode) override;
  HRESULT GetParentsAttributes(ZOVListValZOVUnicodeString& ioNames) override;
  HRESULT GetExternalParentsAttributes(ZOVListValZOVUnicodeString& ioNames) override;
  HRESULT GetSpecificInputs(ZOVListValZOVISpecObject_var*& ioInputs) override;
  HRESULT RestoreOnInstanciation(const ZOVISpecObject_var& iTemplateFeature) override;
  int CanBeComponent() override;
  int CanBeRootComponent() override;
  int CanBeMainOutput() override;
  int CanBeSecondaryOutput() override;
  int CanBeShared() override;
  HRESULT GetSubstituteFeature(ZOVISpecObject_var& oSubstitute) override;
  int IsDestValid(const ZOVISpecObject_var& iDestination) override;
  // 1 when the parent attribute iName is no external parent of a copy; the adapter excludes none.
  virtual int ExcludeThisAttributeFromExternalParentsAttributs(const ZOVUnicodeString& iName);
};

#endif
