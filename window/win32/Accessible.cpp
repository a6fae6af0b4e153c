/*
 * Answers WM_GETOBJECT for a control with a COM object that implements IAccessible around the
 * system's standard object for the same window. Role, description and usually name come from the
 * given texts; other questions go to the standard object, or are answered from the window handle
 * when there is none. answerGetObject creates the object, passes it to LresultFromObject and drops
 * its own reference, so clients' references then decide how long it lives. The announce functions
 * raise WinEvents, on which a client can come back and ask for the new text.
 */
#include "Accessible.h"

#include "WindowText.h"

#include <oleacc.h>

namespace varnel::win32 {

namespace {

// oleacc's import library exports kIAccessible and kAccessibilityLibrary as
// if they were functions: taking their address there gives an import stub,
// not the GUID. The GUIDs are spelled out instead.
const IID kIAccessible = __uuidof(IAccessible);
constexpr GUID kAccessibilityLibrary{
    0x1ea4dbf0, 0x3c3b, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// IAccessible methods name their target by a VARIANT. Both fields are checked, because lVal means
// nothing unless vt is VT_I4.
bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Copies the text into a new BSTR that the caller must free. The length is passed along because a
// string_view need not end in a null character.
HRESULT giveString(std::wstring_view text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // Empty text still gives a non-null BSTR of length 0, so null here means only that memory ran
    // out.
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The answer for methods that return an object or none: VT_I4 with CHILDID_SELF and S_OK for this
// control, VT_EMPTY and S_FALSE for nothing.
HRESULT giveSelfOrNothing(bool self, VARIANT* out)
{
    if (!out)
        return E_POINTER;
    // Sets VT_EMPTY without freeing anything: out is a pure output, and its old content may be
    // garbage.
    VariantInit(out);
    if (!self)
        return S_FALSE;
    out->vt = VT_I4;
    out->lVal = CHILDID_SELF;
    return S_OK;
}

// One control's object. It wraps the system's standard object when the
// system has one (Windows does for EDIT and STATIC; Wine 8 does not), so a
// client keeps what that object offers: states, navigation, hit tests. Alone,
// it answers those itself from the window, as well as a single control can.
class ControlAccessible final : public IAccessible, public IOleWindow {
  public:
    ControlAccessible(HWND control, const AccessibleTexts& texts) : control_(control), texts_(texts)
    {
        void* standard = nullptr;
        // The pointer arrives with a reference that the destructor releases. On failure standard_
        // stays null, and that null is what sends the methods below to their own answers.
        if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, kIAccessible, &standard)))
            standard_ = static_cast<IAccessible*>(standard);
    }
    ~ControlAccessible()
    {
        if (standard_)
            standard_->Release();
        if (typeInfo_)
            typeInfo_->Release();
    }
    // A copy would release standard_ and typeInfo_ a second time.
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // Both base interfaces contain an IUnknown, so the cast picks one. COM clients compare
        // IUnknown pointers to tell objects apart, so this must stay the same pointer on every
        // call.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kIAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (iid == IID_IOleWindow) // WindowFromAccessibleObject asks for it
            *out = static_cast<IOleWindow*>(this);
        else if (standard_ && iid == IID_IEnumVARIANT)
            // The system object's children, should it have any. Nothing else
            // is handed on: its IMarshal would send the system's object to
            // the client in place of this one, and its IServiceProvider
            // leads back to it.
            return standard_->QueryInterface(iid, out);
        else
            return E_NOINTERFACE;
        // Counts the pointer just handed out. The IEnumVARIANT branch has returned before this, as
        // its reference is on the system's object, not on this one.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local because references_ no longer exists after delete this.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch, for late-bound clients: the accessibility type library
    // calls back into this object's own methods.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = typeInfo() ? 1 : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // GetTypeInfoCount reports at most one type info, so 0 is the only valid index.
        if (index != 0)
            return DISP_E_BADINDEX;
        if (!typeInfo())
            return E_NOTIMPL;
        // This reference is the caller's to release; the one from typeInfo() stays with this
        // object until its destructor.
        typeInfo_->AddRef();
        *out = typeInfo_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return typeInfo() ? typeInfo_->GetIDsOfNames(names, count, ids) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* badArgument) override
    {
        // ITypeInfo::Invoke takes an untyped pointer and calls through the vtable it finds there,
        // so it must be given the IAccessible base, the interface the type info describes.
        return typeInfo() ? typeInfo_->Invoke(static_cast<IAccessible*>(this), id, flags, params, result,
                                              exception, badArgument)
                          : E_NOTIMPL;
    }

    // IAccessible: what we know better than the system's object.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // Child ids other than self can only belong to the system's object. Without one this
        // control has no children, so such an id is an invalid argument.
        if (!isSelf(child))
            return standard_ ? standard_->get_accName(child, name) : E_INVALIDARG;
        // With no fixed name the window's text is asked for on each call, so the name follows the
        // text as it changes.
        return texts_.name.empty() ? giveString(windowText(control_), name) : giveString(texts_.name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!isSelf(child))
            return standard_ ? standard_->get_accDescription(child, description) : E_INVALIDARG;
        // The function wins over the fixed description and runs on each request. The string it
        // returns is a temporary, which lives until giveString has copied it.
        if (texts_.describe)
            return giveString(texts_.describe(control_), description);
        return giveString(texts_.description, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!isSelf(child))
            return standard_ ? standard_->get_accRole(child, role) : E_INVALIDARG;
        if (!role)
            return E_POINTER;
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = texts_.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        // Must come before the standard object is asked, so that a box's value is its text
        // whatever that object would say.
        if (isSelf(child) && texts_.textIsValue)
            return giveString(windowText(control_), value);
        if (standard_)
            return standard_->get_accValue(child, value);
        // Output is cleared even on failure, so a client that frees it regardless does no harm.
        if (value)
            *value = nullptr;
        // For a label without a standard object, self gives DISP_E_MEMBERNOTFOUND (no such
        // property), while child 3 gives E_INVALIDARG (no such child).
        return isSelf(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    }
    // A null BSTR is COM's other way to write an empty string, so it clears the box.
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        // A text written by an assistive tool is an edit like any other: the
        // box reports the change and the rules rewrite it as they must.
        if (isSelf(child) && texts_.textIsValue)
            return SetWindowTextW(control_, value ? value : L"") ? S_OK : E_FAIL;
        if (standard_)
            return standard_->put_accValue(child, value);
        return isSelf(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    }

    // IAccessible: the system's object where there is one, else our own
    // answers from the window.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        if (standard_)
            return standard_->get_accParent(parent);
        if (!parent)
            return E_POINTER;
        // The client area's parent is the control's own window object.
        return AccessibleObjectFromWindow(control_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        if (standard_)
            return standard_->get_accChildCount(count);
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        if (standard_)
            return standard_->get_accChild(child, out);
        // With a child count of 0 no id is valid here, not even self.
        if (out)
            *out = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // Unlike the role, the state is the standard object's whenever there is one; the bits
        // below are only the fallback.
        if (standard_)
            return standard_->get_accState(child, state);
        if (!isSelf(child))
            return E_INVALIDARG;
        if (!state)
            return E_POINTER;
        // A visible label without focus ends up as FOCUSABLE and READONLY, a visible box with
        // focus as FOCUSABLE and FOCUSED.
        LONG bits = STATE_SYSTEM_FOCUSABLE;
        // False also when a parent window is hidden, not just the control.
        if (!IsWindowVisible(control_))
            bits |= STATE_SYSTEM_INVISIBLE;
        // GetFocus knows only the calling thread's message queue, so it can match only in a call
        // that runs on the window's own thread.
        if (GetFocus() == control_)
            bits |= STATE_SYSTEM_FOCUSED;
        if (!texts_.textIsValue)
            bits |= STATE_SYSTEM_READONLY;
        VariantInit(state);
        state->vt = VT_I4;
        state->lVal = bits;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        if (standard_)
            return standard_->get_accHelp(child, help);
        if (help)
            *help = nullptr;
        // S_FALSE with a null string says that the control is valid but has no help text.
        return isSelf(child) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        if (standard_)
            return standard_->get_accHelpTopic(file, child, topic);
        if (file)
            *file = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        if (standard_)
            return standard_->get_accKeyboardShortcut(child, shortcut);
        if (shortcut)
            *shortcut = nullptr;
        return isSelf(child) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (standard_)
            return standard_->get_accFocus(focus);
        return giveSelfOrNothing(GetFocus() == control_, focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        if (standard_)
            return standard_->get_accSelection(selection);
        // Selection here means selected children, and a lone control has none. Text selected
        // inside a box does not count.
        return giveSelfOrNothing(false, selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (standard_)
            return standard_->get_accDefaultAction(child, action);
        if (action)
            *action = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        if (standard_)
            return standard_->accSelect(flags, child);
        if (!isSelf(child))
            return E_INVALIDARG;
        // The flags are a bit mask, so TAKEFOCUS is honoured when combined with others. The
        // remaining selection flags mean nothing for a control without children.
        if (flags & SELFLAG_TAKEFOCUS) {
            SetFocus(control_);
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override
    {
        if (standard_)
            return standard_->accLocation(left, top, width, height, child);
        if (!isSelf(child))
            return E_INVALIDARG;
        if (!left || !top || !width || !height)
            return E_POINTER;
        RECT r;
        // Screen coordinates, as IAccessible wants, but with edges where it wants sizes: a control
        // from (100, 50) to (180, 70) gives left 100, top 50, width 80, height 20.
        GetWindowRect(control_, &r);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        if (standard_)
            return standard_->accNavigate(direction, start, end);
        // The control has no children to walk; its siblings are the parent
        // window object's to walk.
        return giveSelfOrNothing(false, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override
    {
        if (standard_)
            return standard_->accHitTest(x, y, hit);
        RECT r;
        GetWindowRect(control_, &r);
        // PtInRect leaves out the right and bottom edges: for a control from x 100 to 180, 179 can
        // hit and 180 cannot.
        return giveSelfOrNothing(PtInRect(&r, POINT{x, y}), hit);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_ ? standard_->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
    }
    // Refused even where a standard object exists, since the name comes from the texts or the
    // window.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = control_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  private:
    // Loads the type info on first use and keeps it. A failure leaves null and is not remembered,
    // so the next call tries again; callers must check for null.
    ITypeInfo* typeInfo()
    {
        if (!typeInfo_) {
            ITypeLib* library = nullptr;
            // Asks the registry for version 1.1 of the library, language-neutral.
            if (SUCCEEDED(LoadRegTypeLib(kAccessibilityLibrary, 1, 1, 0, &library))) {
                library->GetTypeInfoOfGuid(kIAccessible, &typeInfo_);
                // Only the library's reference is dropped; the type info has its own and stays
                // usable.
                library->Release();
            }
        }
        return typeInfo_;
    }

    // Starts at 1 for the creator, which gives that reference up in answerGetObject.
    LONG references_ = 1;
    HWND control_;
    // The struct is copied, but its string views still point at the caller's texts.
    AccessibleTexts texts_;
    IAccessible* standard_ = nullptr;
    ITypeInfo* typeInfo_ = nullptr;
};

} // namespace

// Called from the control's window procedure; each matching request gets a new object, not a
// shared one.
LRESULT answerGetObject(HWND control, WPARAM flags, LPARAM objectId, const AccessibleTexts& texts)
{
    // Compared as a DWORD: on 64-bit Windows the LPARAM may come sign-extended.
    if (static_cast<DWORD>(objectId) != static_cast<DWORD>(OBJID_CLIENT))
        return 0;
    auto* object = new ControlAccessible(control, texts);
    const LRESULT result = LresultFromObject(kIAccessible, flags, static_cast<IAccessible*>(object));
    // LresultFromObject holds its own reference for the client.
    object->Release();
    // Failure comes back as a negative error code. It is turned into 0, so the control's own
    // procedure answers and the client does not get an error code as its object.
    return result > 0 ? result : 0;
}

void announceValueChange(HWND control)
{
    // Call this after the text has changed, because a client may ask for the value at once.
    // OBJID_CLIENT is the id answerGetObject responds to, so the client's question reaches our
    // object.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void announceNameChange(HWND control)
{
    // Meant for a control without a fixed name, where a new window text is a new name.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void announceDescriptionChange(HWND control)
{
    // Needed where describe is set: its result can change without the window's text changing, and
    // clients would not know to ask again.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace varnel::win32
