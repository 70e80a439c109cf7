#ifndef ZOVSysSettingRepository_h
#define ZOVSysSettingRepository_h
// Settings repositories: named sets of integer settings (user preferences such as those of "Part").
//
// A repository is made on first use and starts with the values of the file
// "<resources>/settings/<Name>.settings" when there is one (lines `Name = 1;` or `Name = 1 2 3;`,
// "//" starts a comment line). Tests can mark a repository missing: GetRepository then answers
// null, as the host does when a repository cannot be opened.
//
//   ZOVSysSettingRepository* rep = ZOVSysSettingRepository::GetRepository("Part", 0);
//   int value = 0;
//   if (rep) rep->ReadAttr("PRT_Settings_Thread", &value, 1);
#include <map>
#include <string>
#include <vector>
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVSysSettingRepository {
 public:
  // The repository of that name (borrowed: it lives until ResetRepositories or the end of the
  // process); null for a null or empty name, a name that is not a plain file name, or a
  // repository marked missing. iFlag is unused.
  static ZOVSysSettingRepository* GetRepository(const char* iName, int iFlag = 0);

  const char* GetName() const { return _name.c_str(); }

  // Reads iCount integers of the setting into oValues: S_OK; E_FAIL when the setting is absent
  // or holds fewer values (oValues untouched); E_INVALIDARG for a null name or buffer or a
  // count below 1.
  HRESULT ReadAttr(const char* iSetting, int* oValues, int iCount) const;
  // Writes iCount integers as the setting's values: S_OK or E_INVALIDARG.
  HRESULT WriteAttr(const char* iSetting, const int* iValues, int iCount);
  // One-value forms.
  HRESULT ReadSetting(const char* iSetting, int& oValue) const { return ReadAttr(iSetting, &oValue, 1); }
  HRESULT WriteSetting(const char* iSetting, int iValue) { return WriteAttr(iSetting, &iValue, 1); }
  int HasSetting(const char* iSetting) const;
  HRESULT RemoveSetting(const char* iSetting);
  // Setting names, sorted.
  std::vector<std::string> SettingNames() const;

  // --- test controls ---
  // Marks a repository missing (1) or present again (0).
  static void SetRepositoryMissing(const char* iName, int iMissing = 1);
  // Forgets every repository and every missing mark: the next GetRepository reads the files again.
  static void ResetRepositories();

 private:
  explicit ZOVSysSettingRepository(const std::string& iName);
  ZOVSysSettingRepository(const ZOVSysSettingRepository&) = delete;
  ZOVSysSettingRepository& operator=(const ZOVSysSettingRepository&) = delete;
  void Load();

  std::string _name;
  std::map<std::string, std::vector<int>> _values;
  friend struct ZOVSettingRegistry;
};

typedef ZOVSysSettingRepository ZOVSettingRepository;

#endif
