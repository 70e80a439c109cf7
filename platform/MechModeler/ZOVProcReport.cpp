/*
 * Keeps the declared operator kind; a negative family or variant leaves the former kind standing.
 */
#include "ZOVProcReport.h"

void ZOVTopReport::SetOperatorType(int iFamily, int iVariant) {
  if (iFamily < 0 || iVariant < 0) return;
  _set = true;
  _family = iFamily;
  _variant = iVariant;
}

void ZOVTopReport::Reset() {
  _set = false;
  _family = _variant = 0;
}
