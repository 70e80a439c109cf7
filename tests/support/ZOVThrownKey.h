// The message key of the error a call throws ("" when nothing is thrown); the error is flushed.
#ifndef ZOVThrownKey_h
#define ZOVThrownKey_h
#include <string>

#include "ZOVError.h"

template <class F>
std::string ThrownKey(F&& iCall) {
  try {
    iCall();
  } catch (ZOVError* e) {
    std::string key = e->GetNLSMessageId();
    e->Flush();
    return key;
  }
  return "";
}

#endif
