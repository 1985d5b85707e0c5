// A stand-in for the notifier on Windows: an in-process COM server.

#include <windows.h>

#include <cwchar>

#include "tests/notifiers/record.h"

namespace tests {
namespace {

// SysStringLen reads the length stored with the text and gives 0 for null, so a null BSTR becomes
// an empty string. Each wide character is narrowed to one char, which keeps only ASCII intact.
std::string Ascii(BSTR text) { return {text, text + SysStringLen(text)}; }

// The count starts at 1 on behalf of whoever calls new, and Release deletes the object at 0, so it
// must live on the heap.
template <typename Interface, const IID& kInterface>
class Object : public Interface {
 public:
  virtual ~Object() = default;

  // Hands the object's first reference over, or drops it.
  HRESULT Deliver(REFIID wanted, void** result) {
    // On success the count goes from 1 to 2 and back to 1, which is the caller's. On a refusal
    // Release takes it from 1 to 0 and deletes the object.
    const HRESULT outcome = QueryInterface(wanted, result);
    Release();
    return outcome;
  }

  STDMETHODIMP QueryInterface(REFIID wanted, void** result) override {
    *result = nullptr;
    if (wanted != IID_IUnknown && wanted != kInterface) return E_NOINTERFACE;
    *result = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ULONG references_ = 1;
};

class Notifier final : public Object<IDispatch, IID_IDispatch> {
  static constexpr DISPID kNotify = 42;

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* member) override {
    const bool known =
        kBehaviour != Behaviour::without_notify && std::wcscmp(*names, L"Notify") == 0;
    *member = known ? kNotify : DISPID_UNKNOWN;
    return known ? S_OK : DISP_E_UNKNOWNNAME;
  }

  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD kind, DISPPARAMS* call, VARIANT*,
                      EXCEPINFO*, UINT*) override {
    VARIANTARG* arguments = call->rgvarg;
    // DISPPARAMS lists the arguments last first, so [1] is the program id, by reference, and [0]
    // the information. The number of arguments is tested before either is read.
    if (member != kNotify || (kind & DISPATCH_METHOD) == 0 || call->cArgs != 2 ||
        arguments[1].vt != (VT_BYREF | VT_BSTR) || arguments[0].vt != VT_BSTR) {
      Record("a wrong call");
      return DISP_E_TYPEMISMATCH;
    }
    BSTR& program_id = *arguments[1].pbstrVal;
    // This must come before the text is freed. The caller's string is replaced even when the call
    // then reports failure.
    Record("Notify(" + Ascii(program_id) + ", " + Ascii(arguments[0].bstrVal) + ")");
    SysFreeString(program_id);
    program_id = SysAllocString(L"a longer text, which the caller must free");
    return kBehaviour == Behaviour::failing ? DISP_E_EXCEPTION : S_OK;
  }

  RecordedLife life_;
};

class Factory final : public Object<IClassFactory, IID_IClassFactory> {
  STDMETHODIMP CreateInstance(IUnknown*, REFIID wanted, void** result) override {
    return (new Notifier)->Deliver(wanted, result);
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

}  // namespace
}  // namespace tests

STDAPI DllGetClassObject(REFCLSID, REFIID wanted, void** result) {
  return (new tests::Factory)->Deliver(wanted, result);
}
