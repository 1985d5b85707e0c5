// The services of the system on Windows: a mutex, the shell and COM.

#include <windows.h>
// The others rely on <windows.h> having come first.
#include <ole2.h>
#include <shellapi.h>

#include <array>
#include <cwchar>
#include <string>

#include "backends/windows/text.h"
#include "toolkit/errors.h"
#include "toolkit/owned.h"
#include "toolkit/system.h"

namespace backend {

using namespace toolkit;

namespace {

using OwnedString = Owned<BSTR, SysFreeString>;

OwnedString AllocateString(const std::string& text) {
  OwnedString string(SysAllocString(Widen(text).c_str()));
  Require(string != nullptr, "cannot allocate a string");
  return string;
}

void ReleaseObject(IDispatch* object) { object->Release(); }

class AutomationObject final : public Component {
 public:
  explicit AutomationObject(const std::string& identifier) {
    CLSID kind{};
    void* object = nullptr;
    Require(
        SUCCEEDED(CLSIDFromProgID(Widen(identifier).c_str(), &kind)) &&
            SUCCEEDED(CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                       IID_IDispatch, &object)),
        "cannot create the component");
    object_.reset(static_cast<IDispatch*>(object));
  }

  void Call(const std::string& method, std::string& by_reference,
            const std::string& by_value) override {
    const DISPID member = Find(method);
    const OwnedString second = AllocateString(by_value);
    // The component may free this one and put another in its place, so it has no owner meanwhile.
    BSTR first = AllocateString(by_reference).release();

    std::array<VARIANTARG, 2> last_first{};
    last_first[0].vt = VT_BSTR;
    last_first[0].bstrVal = second.get();
    last_first[1].vt = VT_BYREF | VT_BSTR;
    last_first[1].pbstrVal = &first;
    DISPPARAMS arguments{last_first.data(), nullptr, last_first.size(), 0};
    const HRESULT outcome = object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                            &arguments, nullptr, nullptr, nullptr);

    const OwnedString returned(first);
    Require(SUCCEEDED(outcome), "the component's method failed");
    by_reference = Narrow({first, SysStringLen(first)});
  }

 private:
  DISPID Find(const std::string& method) {
    std::wstring name = Widen(method);
    wchar_t* names = name.data();
    DISPID member = DISPID_UNKNOWN;
    Require(SUCCEEDED(object_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member)),
            "the component has no such method");
    return member;
  }

  Owned<IDispatch*, ReleaseObject> object_;
};

// Both the shell and the components expect the thread to be in an apartment.
class Apartment {
 public:
  Apartment() = default;
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  ~Apartment() {
    if (entered_) CoUninitialize();
  }

 private:
  bool entered_ =
      SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
};

// Windows gives a screen saver a desktop of its own when it is to ask for the password afterwards.
bool BehindTheLock() {
  // A name that does not fit is not the one that we look for.
  std::array<wchar_t, 32> name{};
  return GetUserObjectInformationW(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, name.data(),
                                   sizeof name, nullptr) != FALSE &&
         _wcsicmp(name.data(), L"Screen-saver") == 0;
}

class WindowsSystem final : public System {
 public:
  Boolean AnotherCopyRunning() override {
    if (claim_) return kFalse;
    Owned<HANDLE, CloseHandle> mutex(CreateMutexW(nullptr, FALSE, L"Local\\Snow.Running"));
    const DWORD error = GetLastError();
    // Access is denied when the other copy runs with higher rights.
    if (error == (mutex ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED)) return kTrue;
    Require(mutex != nullptr, "cannot tell whether another copy is running");
    claim_ = std::move(mutex);
    return kFalse;
  }

  std::string ProgramFolder() override {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, 0);
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
    const std::size_t slash = path.rfind(L'\\');
    Require(slash != std::wstring::npos, "cannot find the program's folder");
    // "C:" without its backslash would mean the drive's current folder.
    const bool at_root = slash > 0 && path[slash - 1] == L':';
    return Narrow(path.substr(0, at_root ? slash + 1 : slash));
  }

  std::string DateAndTime() override {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    constexpr int kRoom = 128;
    std::array<wchar_t, kRoom> date{};
    std::array<wchar_t, kRoom> time{};
    Require(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date.data(), kRoom) >
                    0 &&
                GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, time.data(), kRoom) > 0,
            "cannot read the date and time");
    return Narrow(date.data()) + " " + Narrow(time.data());
  }

  void OpenAddress(const ShellRequest& request) override {
    // Whoever passes by would get the user's browser.
    if (BehindTheLock()) return;
    const auto eight_bit = [](const std::string& text) { return Narrow(Widen(text), CP_ACP); };
    const std::string folder = eight_bit(request.folder);
    const std::string parameters = eight_bit(request.parameters);
    const std::string file = eight_bit(request.file);
    const std::string operation = eight_bit(request.operation);
    ShellExecuteA(reinterpret_cast<HWND>(request.owner), operation.c_str(), file.c_str(),
                  parameters.c_str(), folder.c_str(), request.show_command);
  }

  std::unique_ptr<Component> CreateComponent(const std::string& identifier) override {
    return std::make_unique<AutomationObject>(identifier);
  }

  void ReportError(const std::string& message) override {
    MessageBoxW(nullptr, Widen(message).c_str(), L"Snow", MB_ICONERROR | MB_SETFOREGROUND);
  }

 private:
  Apartment apartment_;
  Owned<HANDLE, CloseHandle> claim_;
};

}  // namespace
}  // namespace backend

std::unique_ptr<toolkit::System> toolkit::MakeSystem() {
  return std::make_unique<backend::WindowsSystem>();
}
