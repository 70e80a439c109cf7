/*
 * Turns a view number into its fixed name, checking the range before the table is read.
 */
#include "ZOVMfViewDefs.h"

ZOVUnicodeString ZOVMfViewDefs::GetViewName(int iView) {
  static const char* const names[] = {"MfSpecificationView", "MfProceduralView", "MfFunctionalView"};
  return ZOVUnicodeString((iView >= 0 && iView <= 2) ? names[iView] : "");
}
