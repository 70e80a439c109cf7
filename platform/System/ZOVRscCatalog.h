#ifndef ZOVRscCatalog_h
#define ZOVRscCatalog_h
// Resource catalogs: texts by key, read from "<resources>/msgcatalog/<Catalog>.rsc", written as the
// message catalogs are (ZOVMsgCatalog.h: ZOVMsgCatalog::Reset forgets them too). Resources name
// things (attributes, types) rather than tell the user something.
#include "ZOVUnicodeString.h"

class ZOV_EXPORT ZOVRscCatalog {
 public:
  // The text of the key; empty when the catalog or the key is missing.
  static ZOVUnicodeString BuildResource(const char* iCatalog, const char* iKey);
};

#endif
