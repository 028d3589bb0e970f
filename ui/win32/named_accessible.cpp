/*
 * Answers accessibility clients that ask a control for its object with a wrapper round the
 * system's standard one, so that only the name differs. NameAccessibly hangs a subclass procedure
 * on the control, with a heap copy of the name as its data. Each WM_GETOBJECT for the client area
 * then builds a wrapper, which answers for the control's own name and forwards the other
 * accessibility calls. The wrapper carries its own copy of the name, so a client may keep it after
 * the control is gone; the subclass's copy is freed on WM_NCDESTROY.
 */
#include "win32/named_accessible.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

namespace win32 {
namespace {

// The standard object with another name. Made afresh for each question and
// owned by whoever asked: it holds nothing of the window but the name.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to standard without an AddRef; the destructor gives it
    // back.
    NamedAccessible(IAccessible* standard, std::wstring name) : standard_(standard), name_(std::move(name)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (out == nullptr) return E_POINTER;
        // These three must be answered here: a client handed the standard object's IAccessible
        // would read the standard name. One pointer serves them all, since IAccessible derives
        // from IDispatch and that from IUnknown.
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(riid, out);  // IOleWindow, IEnumVARIANT: the standard object's
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because references_ is gone once the object has deleted
        // itself.
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID l, ITypeInfo** t) override { return standard_->GetTypeInfo(n, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override {
        return standard_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                     UINT* a) override {
        return standard_->Invoke(d, r, l, f, p, v, e, a);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // CHILDID_SELF means the control itself; a question about a child element keeps the
        // standard answer.
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return standard_->get_accName(child, name);
        if (name == nullptr) return E_POINTER;
        *name = SysAllocStringLen(name_.data(), static_cast<UINT>(name_.size()));
        // The caller frees the string. An empty name still gives an allocated, empty BSTR, so null
        // here means that memory ran out.
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return standard_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return standard_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override { return standard_->get_accChild(c, d); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override { return standard_->get_accValue(c, v); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* d) override {
        return standard_->get_accDescription(c, d);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override { return standard_->get_accRole(c, r); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override { return standard_->get_accState(c, s); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override { return standard_->get_accHelp(c, h); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override {
        return standard_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override {
        return standard_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* f) override { return standard_->get_accFocus(f); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* s) override { return standard_->get_accSelection(s); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override {
        return standard_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override { return standard_->accSelect(f, c); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override {
        return standard_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* e) override { return standard_->accNavigate(d, s, e); }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override { return standard_->accHitTest(x, y, c); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return standard_->accDoDefaultAction(c); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return standard_->put_accName(c, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return standard_->put_accValue(c, v); }

private:
    // Private, so that the object can only live on the heap and end through Release.
    ~NamedAccessible() { standard_->Release(); }

    IAccessible* standard_;
    std::wstring name_;
    // Starts at one, the creator's own reference, which AnswerWithName drops after handing the
    // object on.
    LONG references_ = 1;
};

LRESULT CALLBACK AnswerWithName(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    switch (message) {
    case WM_GETOBJECT:
        // OBJID_CLIENT is a negative 32-bit number. Cutting lParam to 32 bits makes it match
        // whether the upper half of a 64-bit lParam came filled with ones or with zeros.
        if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
            IAccessible* standard = nullptr;
            if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&standard))))
                break;
            auto* named = new NamedAccessible(standard, *reinterpret_cast<const std::wstring*>(data));
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(named));
            // LresultFromObject holds what references it needs, so the creator's goes here; if it
            // failed, this call destroys the wrapper and the error code is returned as the result.
            named->Release();
            return result;
        }
        break;
    case WM_NCDESTROY:
        // The subclass comes off before its string is freed, so no later message can reach the
        // procedure with a dangling pointer. The message itself still goes on to DefSubclassProc
        // below.
        RemoveWindowSubclass(control, AnswerWithName, 0);
        delete reinterpret_cast<const std::wstring*>(data);
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void NameAccessibly(HWND control, const std::wstring& name) {
    // The copy belongs to the subclass once that is set and is freed at WM_NCDESTROY. If setting
    // it fails, the copy is freed here and the control keeps its standard name. Call this on the
    // control's own thread, as SetWindowSubclass does not work across threads.
    auto* held = new std::wstring(name);
    if (!SetWindowSubclass(control, AnswerWithName, 0, reinterpret_cast<DWORD_PTR>(held))) delete held;
}

}  // namespace win32
