#ifndef ZOVPrtFThread_h
#define ZOVPrtFThread_h
// Creation of threads and taps: the start-up instantiated, inserted in the procedural view at the
// current position and stamped; then its support and limit faces (either may be null), its side,
// direction 0, type -1, bottom type 0 and no explicit polarity, its standard table, the nine
// knowledge parameters (diameter, depth, pitch, support diameter and depth, description, standard
// type, internal diameter, rotation side) and the thread's own parameter restore. The starting
// values are the ones the part's attribute holder keeps, else 11, 10 and 1 model scale, side 0, no
// standard and no description.
#include "ZOVPrtFBase.h"
#include "ZOVUnicodeString.h"

class ZOV_EXPORT ZOVPrtFThread : public ZOVPrtFBase {
 public:
  ZOVPrtFThread() = default;
  ~ZOVPrtFThread() override = default;
  // Nothing to copy.
  ZOVPrtFThread(const ZOVPrtFThread&) : ZOVPrtFBase() {}
  ZOVPrtFThread& operator=(const ZOVPrtFThread&) { return *this; }

  // The start-up of the type; NULL_var when the container has no feature factory.
  virtual ZOVISpecObject_var CreateThreadStartUp(ZOVIContainer_var iContainer);
  // The bare thread, inserted and stamped; NULL_var when nothing was instantiated.
  virtual ZOVISpecObject_var Instanciate(ZOVIContainer_var iContainer);

  // The thread with its attributes and parameters; NULL_var when nothing was instantiated. An error
  // on the way goes on to the caller and leaves what was made in the part.
  ZOVISpecObject_var CreateThread(ZOVIContainer_var iContainer, ZOVISpecObject_var iSupport,
                                  ZOVISpecObject_var iLimit);
  // The starting values: the holder's, where it keeps one (holder attributes it lacks are added
  // without value), else the fallbacks. A description stands only with its standard table and a
  // table only with its description.
  void _GetDefaultValues(ZOVIContainer_var iContainer, double& oDiameter, double& oDepth, double& oPitch,
                         int& oSense, ZOVISpecObject_var& oStandardTable, ZOVUnicodeString& oDescription);
};

#endif
