#ifndef ZOVOmbDocumentServices_h
#define ZOVOmbDocumentServices_h
// Documents and components of the host, as far as features ask about them: the component a
// container belongs to, the document's identifier, and where the data came from (the older
// product generation's data held in the newer one; a document backed from the newer one).
// A feature container is its own component and document here, identified by its name; the
// provenance flags are set by the host's loader (and by tests) and read 0 until then.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVOmbObjectNavigation {
 public:
  // The component the object (a container, or any object of a container) belongs to, or null.
  static ZOVBaseUnknown_var GetComponent(ZOVBaseUnknown* iObject);
};

// 1 when the component is data of the older product generation held in the newer one.
ZOV_EXPORT int ZOVOmbIsQelINJubData(ZOVBaseUnknown* iComponent);
ZOV_EXPORT void ZOVOmbSetQelINJubData(ZOVBaseUnknown* iComponent, int iFlag);

class ZOV_EXPORT ZOVDocument {
 public:
  // Identifier of the document of an object (its container's name); empty without container.
  static ZOVUnicodeString GetDocId(ZOVBaseUnknown* iObject);
};

class ZOV_EXPORT ZOVDwcProperty {
 public:
  // 1 when the document is backed from the newer product generation (the text is the host's
  // property name, unused here).
  static int IsZOVBackedFromJub(const ZOVUnicodeString& iDocId, const ZOVUnicodeString& iText);
  static void SetZOVBackedFromJub(const ZOVUnicodeString& iDocId, int iFlag);
};

#endif
