"""Another X client holding a grab, for the picker's tests: grabs the pointer
(or the keyboard) on the root window, prints "grabbed" or "refused", and
holds it until its standard input closes. Talks to libxcb through ctypes,
so that it needs no build. Usage: xgrab.py pointer|keyboard"""

import ctypes
import sys

xcb = ctypes.CDLL("libxcb.so.1")


class ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class GrabReply(ctypes.Structure):
    _fields_ = [("response_type", ctypes.c_uint8), ("status", ctypes.c_uint8)]


xcb.xcb_connect.restype = ctypes.c_void_p
xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
xcb.xcb_get_setup.restype = ctypes.c_void_p
xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
xcb.xcb_setup_roots_iterator.restype = ScreenIterator
xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
xcb.xcb_grab_pointer.restype = Cookie
xcb.xcb_grab_pointer.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint16, ctypes.c_uint8,
                                 ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_uint32]
xcb.xcb_grab_pointer_reply.restype = ctypes.POINTER(GrabReply)
xcb.xcb_grab_pointer_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]
xcb.xcb_grab_keyboard.restype = Cookie
xcb.xcb_grab_keyboard.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_uint8,
                                  ctypes.c_uint8]
xcb.xcb_grab_keyboard_reply.restype = ctypes.POINTER(GrabReply)
xcb.xcb_grab_keyboard_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]

ASYNC = 1
BUTTONS_AND_MOTION = 0x4 | 0x8 | 0x40

connection = xcb.xcb_connect(None, None)
screen = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(connection)).data
root = ctypes.c_uint32.from_address(screen).value  # the first field of xcb_screen_t
if sys.argv[1] == "pointer":
    reply = xcb.xcb_grab_pointer_reply(
        connection, xcb.xcb_grab_pointer(connection, 0, root, BUTTONS_AND_MOTION, ASYNC, ASYNC, 0, 0, 0), None)
else:
    reply = xcb.xcb_grab_keyboard_reply(connection, xcb.xcb_grab_keyboard(connection, 0, root, 0, ASYNC, ASYNC), None)
print("grabbed" if reply and reply.contents.status == 0 else "refused", flush=True)
sys.stdin.read()
