#ifndef ZOVDisconnectEngine_h
#define ZOVDisconnectEngine_h
// Planar disconnection engine: finds the regions that a set of planar curves (skin cells) bound, from
// their connections alone; the geometry is asked of the client through two callbacks.
//
// The client registers each curve as a skin cell with a client id (AddSkinCell), then tells how they
// meet: a connection is a set of skin cells meeting at one point, each with a code, 0 when the cell
// starts there, 1 when it ends there (any other code: the cell goes through the point without a
// connection of its own: it is left out of the connection). Disconnect then:
//   1. chains the skin cells into paths between connections that do not join exactly two cells, and
//      finds the closed loops (simple cycles) of each connected set of paths; cells on no loop (free
//      ends, bridges) bound no region;
//   2. keeps the loops that enclose no path of their own connected set that lies on some loop
//      (IsContainedCB asked for one cell of each such path): those are the outer boundaries of the
//      regions; a connected set's outer loop is its loop that encloses all its other looped paths;
//   3. orients each region loop so that matter lies on the side its first code chooses
//      (IsMatterInsideCB; when it answers 0 the loop's codes are reversed);
//   4. gives each region as holes the outer loops of the connected sets that lie inside it and inside
//      no smaller region of another set inside it.
// Disconnect cells (regions) come in the order of their outer loop's first skin cell registration;
// a disconnect cell lists its outer loop's skin cells in loop order, then each hole's.
//
// Optimisation modes are accepted for compatibility (one algorithm). More than 10000 loops in one
// connected set stop the search (the loops found so far are used).
#include <memory>
#include <vector>

#include "ZOVTypes.h"

class ZOVBaseUnknown;
class ZOVMetaClass;
class ZOVSoftwareConfiguration;

// Memory model of the engine objects: their class and their size.
class ZOV_EXPORT ZOVRoxVirtual {
 public:
  virtual ZOVMetaClass* GetMetaClass() const;
  virtual ~ZOVRoxVirtual();
  virtual size_t GetDynamicMemoryBytes() const { return 0; }
  virtual size_t GetStaticMemoryBytes() const { return sizeof(*this); }
};

typedef ZOVBaseUnknown* ZOVDisconnectClientId;

// A registered curve.
class ZOV_EXPORT ZOVDisconnectSkinCell {
 public:
  explicit ZOVDisconnectSkinCell(ZOVDisconnectClientId iClientId, int iIndex) : _clientId(iClientId), _index(iIndex) {}
  ZOVDisconnectClientId GetClientId() const { return _clientId; }
  // Position of registration, from 0.
  int GetIndex() const { return _index; }

 private:
  ZOVDisconnectClientId _clientId;
  int _index;
};

// A region found by the engine.
class ZOV_EXPORT ZOVDisconnectCell {
 public:
  int GetNumberOfSkinCells() const { return (int)_cells.size(); }
  // Skin cell at a position from 0; oCode: 0 when the loop runs along the cell, 1 against it; oLoop: 0
  // for the outer loop, k for the k-th hole. Null outside.
  ZOVDisconnectSkinCell* GetSkinCell(int iIndex, int& oCode, int& oLoop) const;
  int GetNumberOfLoops() const { return _nbLoops; }

 private:
  friend class ZOVDisconnectEngine;
  struct Entry {
    ZOVDisconnectSkinCell* cell;
    int code;
    int loop;
  };
  std::vector<Entry> _cells;
  int _nbLoops = 0;
};

class ZOV_EXPORT ZOVDisconnectEngine : public ZOVRoxVirtual {
 public:
  explicit ZOVDisconnectEngine(ZOVSoftwareConfiguration* iConfiguration = nullptr);
  ~ZOVDisconnectEngine() override;
  ZOVDisconnectEngine(const ZOVDisconnectEngine&) = delete;
  ZOVDisconnectEngine& operator=(const ZOVDisconnectEngine&) = delete;
  ZOVMetaClass* GetMetaClass() const override;
  size_t GetDynamicMemoryBytes() const override;
  size_t GetStaticMemoryBytes() const override { return sizeof(*this); }

  void SetOptimisationMode(int iMode) { _optimisation = iMode; }
  int GetOptimisationMode() const { return _optimisation; }
  ZOVSoftwareConfiguration* GetSoftwareConfiguration() const { return _config; }

  // A new skin cell (owned by the engine).
  ZOVDisconnectSkinCell* AddSkinCell(ZOVDisconnectClientId iClientId);
  int GetNumberOfRegisteredSkinCells() const { return (int)_skins.size(); }
  // A connection of n skin cells with their codes; the arrays are copied. E_INVALIDARG for a cell
  // that is not one of this engine's.
  HRESULT AddConnection(int iNb, ZOVDisconnectSkinCell* const* iCells, const int* iCodes);
  int GetNumberOfConnections() const { return (int)_connections.size(); }

  // Finds the regions (earlier results are dropped).
  void Disconnect();
  int GetNumberOfDisconnectCells() const { return (int)_regions.size(); }
  // Region at a position from 0; null outside.
  ZOVDisconnectCell* GetDisconnectCell(int iIndex) const;

  // Callbacks. IsContainedCB: 1 when the curve of the first client id lies inside the closed loop of
  // the n others. IsMatterInsideCB: 1 when the loop of the n curves (codes as in connections: 0 along,
  // 1 against) holds matter on the side chosen by its first code. The defaults answer 0.
  virtual int IsContainedCB(ZOVDisconnectClientId iClientId, int iNb, const ZOVDisconnectClientId* iLoop) const;
  // A region's skin cells are accepted (default 1).
  virtual int IsSetEnclosingSkinCellsCB(int iNb, const ZOVDisconnectClientId* iLoop) const;
  virtual int IsMatterInsideCB(int iNb, const ZOVDisconnectClientId* iLoop, const int* iCodes) const;
  // Called once the candidate regions are known, before they are made; default: nothing.
  virtual void ReviewCandidateDisconnectCellsCB(int iNbCandidates);
  // Called for each region made; default: nothing.
  virtual void DisconnectCellCreationCB(ZOVDisconnectCell* iCell);
  virtual void DisconnectCellCreationCB(ZOVDisconnectCell* iCell, int iIndex);
  virtual void DumpCB() const;

 private:
  // One disconnection's steps and what they share.
  struct RunSteps;
  ZOVSoftwareConfiguration* _config = nullptr;
  int _optimisation = 0;
  std::vector<std::unique_ptr<ZOVDisconnectSkinCell>> _skins;
  struct Connection {
    std::vector<int> cells;  // skin cell indices
    std::vector<int> codes;
  };
  std::vector<Connection> _connections;
  std::vector<std::unique_ptr<ZOVDisconnectCell>> _regions;
};

#endif
