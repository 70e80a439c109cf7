/*
 * Keeps a process-wide list of live channels, which each object joins when constructed and leaves
 * when destroyed; Find lends out pointers from it, good only while the channel lives.
 */
#include "MfShapeTrace.h"

#include <algorithm>
#include <cstdio>

#include "ZOVEnvironment.h"

namespace {
// Created on first use, so that static channels in other files can register whatever the order of
// initialisation.
std::vector<MfShapeTrace*>& Channels() {
  static std::vector<MfShapeTrace*> c;
  return c;
}
const size_t kKeptLines = 1000;
}  // namespace

MfShapeTrace::MfShapeTrace(const char* iChannel) : _channel(iChannel ? iChannel : "") {
  ZOVUnicodeString v;
  // Matched as a substring: "loft,shape" activates both channels.
  if (ZOVGetEnvValue("ZOV_TRACE", v)) _active = (v.str() == "all" || v.str().find(_channel) != std::string::npos);
  Channels().push_back(this);
}

MfShapeTrace::~MfShapeTrace() {
  auto& c = Channels();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void MfShapeTrace::DumpNow(const std::string& iLine) {
  if (!_active) return;
  // At the limit the oldest line goes first.
  if (_lines.size() >= kKeptLines) _lines.erase(_lines.begin());
  _lines.push_back(iLine);
  std::fprintf(stderr, "[%s] %s\n", _channel.c_str(), iLine.c_str());
}

MfShapeTrace* MfShapeTrace::Find(const char* iChannel) {
  if (!iChannel) return nullptr;
  for (MfShapeTrace* t : Channels())
    if (t->_channel == iChannel) return t;
  return nullptr;
}
