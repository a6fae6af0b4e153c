<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Usage: varnel [--help | --version]</source>
        <translation>Kullanım: varnel [--help | --version]</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Renk karıştırıcının penceresini masaüstü oturumunun ekranında açar
(WAYLAND_DISPLAY veya DISPLAY). Kırmızı, yeşil ve maviyi 0 ile 255
arasında birer sayı olarak girin.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Renk karıştırıcının penceresini açar. Kırmızı, yeşil ve maviyi 0 ile 255
arasında birer sayı olarak girin.</translation>
    </message>
</context>
<context>
    <name>varnel::qt::CodeLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Renk kodu</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>CSS &amp;Onaltılık Olarak Kopyala</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>CSS &amp;rgb() Olarak Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>Rengi &amp;Yapıştır</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Ekrandan Al</translation>
    </message>
</context>
<context>
    <name>varnel::qt::Form1</name>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>0 ile 255 arasında bir tam sayı alır</translation>
    </message>
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
    <message>
        <source>Colour under the pointer</source>
        <translation>İşaretçinin altındaki renk</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 rengi alındı</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Renk alma iptal edildi</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>İşaretçi başka bir programda; hiçbir şey alınmadı</translation>
    </message>
</context>
</TS>
