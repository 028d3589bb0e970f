/*
 * Answers accessibility calls about the chart's view with one COM object that wraps the system's
 * standard object for the same window. Questions about the view itself for name, description,
 * value and role are answered from the chart; other IAccessible calls, and those four when asked
 * about a child, go to the wrapped object through one template. Both pointers are dropped together
 * when the window goes, and calls that need either then return RPC_E_DISCONNECTED, while clients
 * may go on holding the object.
 */
#include "win32/chart_accessible.h"

#include <objbase.h>
#include <oleacc.h>

#include <string>

#include "form/chart.h"
#include "win32/chart_window.h"
#include "win32/utf.h"

namespace win32 {

// The chart view's accessible object: the system's standard one for the view's
// window, with the chart's name, role, description and readout in its stead.
class ChartAccessible final : public IAccessible, public IOleWindow {
public:
    // Takes over the caller's reference to standard without an AddRef, and Disconnect gives it
    // back. The chart is only borrowed, so it must stay alive until Disconnect has run.
    ChartAccessible(const ChartWindow* chart, IAccessible* standard) : chart_(chart), standard_(standard) {}

    // The window is gone: from now on the object only says so.
    void Disconnect() {
        chart_ = nullptr;
        // Usually runs twice, once from ReleaseChartAccessible and again from the last Release;
        // the pointer cleared below makes the second run harmless.
        if (standard_ != nullptr) standard_->Release();
        standard_ = nullptr;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (out == nullptr) return E_POINTER;
        // The class has two COM bases, so each interface needs its own cast to yield the right
        // address. IUnknown goes through the IAccessible base on each request, which keeps COM's
        // identity rule: one object, one IUnknown pointer.
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible))
            *out = static_cast<IAccessible*>(this);
        else if (riid == __uuidof(IOleWindow))
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        // The pointer handed out carries a reference that the client must release.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local because the object may be deleted below, after which references_ can no
        // longer be read.
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            Disconnect();
            delete this;
        }
        return left;
    }

    // IOleWindow: the view's window.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (window == nullptr) return E_POINTER;
        if (chart_ == nullptr) return RPC_E_DISCONNECTED;
        *window = chart_->View();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch: none of it; clients call IAccessible itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // A count of zero tells clients that there is no type information, in line with E_NOTIMPL
        // from GetTypeInfo.
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible: the chart's own four, the rest from the standard object.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The name is a constant, so unlike the other three properties it needs no chart_ and is
        // still given after Disconnect.
        if (!Self(child)) return Forward(&IAccessible::get_accName, child, name);
        return Text(name, Utf8ToWide(form::chart::kAccessibleName));
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!Self(child)) return Forward(&IAccessible::get_accDescription, child, description);
        if (chart_ == nullptr) return RPC_E_DISCONNECTED;
        // Built from the rows on each call, so a client that asks after a description change event
        // gets the new text.
        return Text(description, Utf8ToWide(form::chart::Description(chart_->Rows())));
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (!Self(child)) return Forward(&IAccessible::get_accValue, child, value);
        if (chart_ == nullptr) return RPC_E_DISCONNECTED;
        const std::string readout = chart_->Readout();
        // No readout means no value: a null string with S_FALSE, which is how IAccessible tells an
        // absent property from a failure.
        if (readout.empty()) {
            if (value != nullptr) *value = nullptr;
            return value == nullptr ? E_POINTER : S_FALSE;
        }
        return Text(value, Utf8ToWide(readout));
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!Self(child)) return Forward(&IAccessible::get_accRole, child, role);
        if (role == nullptr) return E_POINTER;
        if (chart_ == nullptr) return RPC_E_DISCONNECTED;
        // The client's VARIANT may hold garbage, so it is initialised and not cleared:
        // VariantClear could try to free what the garbage points at.
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_CHART;
        return S_OK;
    }

    // From here on the methods only forward. Parent, state, focus and location are things the
    // system works out from the window itself.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return Forward(&IAccessible::get_accParent, parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return Forward(&IAccessible::get_accChildCount, count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        return Forward(&IAccessible::get_accChild, child, dispatch);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return Forward(&IAccessible::get_accState, child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Forward(&IAccessible::get_accHelp, child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return Forward(&IAccessible::get_accHelpTopic, file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Forward(&IAccessible::get_accKeyboardShortcut, child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return Forward(&IAccessible::get_accFocus, focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return Forward(&IAccessible::get_accSelection, selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Forward(&IAccessible::get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return Forward(&IAccessible::accSelect, flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return Forward(&IAccessible::accLocation, left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return Forward(&IAccessible::accNavigate, direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return Forward(&IAccessible::accHitTest, left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Forward(&IAccessible::accDoDefaultAction, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Forward(&IAccessible::put_accName, child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Forward(&IAccessible::put_accValue, child, value);
    }

private:
    // Private, so that Release is the way to end the object; a delete from outside would take it
    // from clients that still hold references.
    ~ChartAccessible() = default;

    // True for the object itself, id 0. A child id such as 1, or a VARIANT of another type, fails
    // the test and is left to the standard object.
    static bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    // Hands over a string the client frees with SysFreeString. An empty text still gives an
    // allocated string of length zero, so null here means that memory ran out.
    static HRESULT Text(BSTR* out, const std::wstring& text) {
        if (out == nullptr) return E_POINTER;
        *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Calls the given IAccessible method on the wrapped object with the same arguments, in the
    // order the interface has them. Passing the method as a member pointer keeps the check for a
    // dropped object in one place.
    template <class Method, class... Args>
    HRESULT Forward(Method method, Args... args) {
        if (standard_ == nullptr) return RPC_E_DISCONNECTED;
        return (standard_->*method)(args...);
    }

    // Borrowed, null after Disconnect.
    const ChartWindow* chart_;
    // Owns one reference from the constructor until Disconnect.
    IAccessible* standard_;
    // Starts at 1 for the creator, whose reference ReleaseChartAccessible gives up.
    LONG references_ = 1;
};

ChartAccessible* CreateChartAccessible(const ChartWindow* chart, HWND view) {
    IAccessible* standard = nullptr;
    // OBJID_CLIENT picks the standard object of the client area, the same part of the window that
    // WM_GETOBJECT is answered for.
    if (FAILED(CreateStdAccessibleObject(view, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return nullptr;
    return new ChartAccessible(chart, standard);
}

// LresultFromObject sees to the client's own reference, so the caller keeps its one and can answer
// further messages with the same object.
LRESULT AnswerGetObject(ChartAccessible* accessible, WPARAM wParam) {
    return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(accessible));
}

// Disconnect has to come before Release: a client's reference can keep the object alive, and it
// must then no longer reach the window. The caller's pointer is cleared, so a second call does
// nothing.
void ReleaseChartAccessible(ChartAccessible*& accessible) {
    if (accessible == nullptr) return;
    accessible->Disconnect();
    accessible->Release();
    accessible = nullptr;
}

}  // namespace win32
