"""A stand-in for the desktop portal's Screenshot interface on the session
bus, answering PickColor as a desktop would: it names the request after the
caller's handle_token and sends Request.Response with the colour, here even
before the call's own reply, as a quick portal may.
Usage: standin_portal.py METHODS VERSION RESPONSE R G B [R G B...], where
METHODS is "pick" (PickColor offered) or "screenshot" (not), the version is
what the interface reports, and the channels are 0..1 doubles: the n-th
call is answered with the n-th colour, and the last colour once they run
out. A last argument --fault=NAME makes it misbehave as portals have been
seen to:
  never      the first request is never answered (later ones are);
  twice      every request is answered twice, the second time with black;
  elsewhere  the answer comes on a request path of the portal's own, not the
             one named after the token, before the call's reply;
  late       the answer comes after the reply, then once more with black;
  leave      the portal leaves the bus on the first request, unanswered.
Prints "ready" once the name is taken and one line per call, "answered ..."
or "ignored ...".

Where Debian's own frontend can play a case, the tests play it there
(tests/window/common/desktop_portal.py); this stand-in replaces the whole
portal only for what that frontend never does: an answer before the call's
reply, a second answer, an answer on a path of its own, version 1."""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

FAULT = sys.argv.pop()[len("--fault="):] if sys.argv[-1].startswith("--fault=") else None
PICK = sys.argv[1] == "pick"
VERSION = int(sys.argv[2])
RESPONSE = int(sys.argv[3])
CHANNELS = [float(v) for v in sys.argv[4:]]
BLACK = (0.0, 0.0, 0.0)
COLOURS = [tuple(CHANNELS[i : i + 3]) for i in range(0, len(CHANNELS), 3)]
calls = 0
PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = "org.freedesktop.portal.Screenshot"


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    """Screenshots only, as version 1 of the interface."""

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o")
    def Screenshot(self, parent_window, options):
        raise dbus.exceptions.DBusException("not in this stand-in")

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SCREENSHOT and name == "version":
            return dbus.UInt32(VERSION)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.InvalidArgs")

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"version": dbus.UInt32(VERSION)} if interface == SCREENSHOT else {}


class PickingPortal(Portal):
    """PickColor too, as from version 2."""

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o", sender_keyword="sender")
    def PickColor(self, parent_window, options, sender):
        global calls
        colour = COLOURS[min(calls, len(COLOURS) - 1)]
        calls += 1
        token = str(options.get("handle_token", "fallback"))
        path = f"{PATH}/request/{sender[1:].replace('.', '_')}/{token}"
        if FAULT == "elsewhere":
            path = f"{PATH}/request/elsewhere/{calls}"
        request = Request(self.connection, path)
        if (FAULT == "never" and calls == 1) or FAULT == "leave":
            print(f"ignored token={token}", flush=True)
            if FAULT == "leave":
                GLib.timeout_add(200, loop.quit)
            return dbus.ObjectPath(path)
        if FAULT == "late":
            GLib.timeout_add(300, self.answer, request, colour)
            GLib.timeout_add(600, self.answer, request, BLACK)
        else:
            self.answer(request, colour)
            if FAULT == "twice":
                GLib.timeout_add(300, self.answer, request, BLACK)
        print(f"answered token={token} response={RESPONSE}", flush=True)
        return dbus.ObjectPath(path)

    @staticmethod
    def answer(request, colour):
        results = {"color": dbus.Struct(colour, signature="ddd")} if RESPONSE == 0 else {}
        request.Response(dbus.UInt32(RESPONSE), dbus.Dictionary(results, signature="sv"))
        return False


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
(PickingPortal if PICK else Portal)(bus, PATH)
print("ready", flush=True)
loop = GLib.MainLoop()
loop.run()
