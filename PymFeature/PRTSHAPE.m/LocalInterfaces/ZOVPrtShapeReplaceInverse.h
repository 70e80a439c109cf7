#ifndef ZOVPrtShapeReplaceInverse_h
#define ZOVPrtShapeReplaceInverse_h
// Attributes of other objects that point to a modifying feature (or to its result), for the
// host's replace command.
#include "ZOVClassMacros.h"
#include "ZOVIPartReplaceInverse.h"

class ZOVPrtShapeReplaceInverse : public virtual ZOVIPartReplaceInverse {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeReplaceInverse();
  ~ZOVPrtShapeReplaceInverse() override;
  // For a shape or a volume: the attributes pointing to the feature, then the "Support" of the
  // B-rep references of its result and the in-attributes of the shape features that consume it
  // (component attributes, lists of components and output attributes left out). Names and holders
  // appended in step. Always E_FAIL: the answer lies in the lists.
  HRESULT GetReplaceInverseLinks(ZOVListValZOVUnicodeString& ioNames, ZOVListValZOVBaseUnknown_var& ioHolders) override;
};

#endif
