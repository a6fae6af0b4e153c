<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>varnel::CommandLine</name>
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
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Kullanım: varnel [--help | --version | RENK | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>RENK, pencereyi Rengi Yapıştır gibi o karışımla açar: FF8000, &apos;#ff8000&apos;,
&apos;hsl(30 100% 50%)&apos; ya da rebeccapurple gibi herhangi bir opak CSS rengi.
--pick pencere açmaz: ekrandan bir piksel seçin, rengi verilen --format
biçiminde yazılır (belirtilmezse kod FF8000; hex #FF8000, rgb, hsl ya da
oklch). Renk alındığında durum 0, iptal edildiğinde 1, hiçbir şeyin
alınamadığı yerde 3, renk yazılamadığında 4&apos;tür.
</translation>
    </message>
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast RENK RENK pencere açmaz: iki rengin WCAG 2 kontrast oranını iki
ondalığa kesilmiş olarak (4.47:1), ardından ayrı bir satırda WCAG 2&apos;nin
metin için kararını İngilizce olarak (örneğin “AA for large text only”)
yazdırır. Durum 0, bir metin renk değilse 2&apos;dir.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent son renkleri en yenisi önce olmak üzere, --palette ise paleti,
--pick&apos;teki gibi bir --format ile her satırda bir renk olarak yazdırır;
--palette --format=gpl, ase, css ya da txt paleti o dosya olarak yazdırır.
Okunamadıklarında durum 1&apos;dir.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy, --pick ile birlikte rengi aynı biçimde panoya da koyar ve varnel&apos;in
penceresiz bir parçası, başka bir program kopyalayana dek onu orada tutar.
Penceresiz hiçbir programın panoyu tutamadığı yerde (Wayland) durum 3,
renk panoya konamadığında 4&apos;tür; renk her durumda yazılır.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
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
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Renk kodu. Beyazla kontrast %1, siyahla %2</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Renk kodu, CSS&apos;te adı %3. Beyazla kontrast %1, siyahla %2</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>CSS &amp;hsl() Olarak Kopyala</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>CSS ok&amp;lch() Olarak Kopyala</translation>
    </message>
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>&amp;Son Renkler</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>&amp;Palet</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>Pale&amp;te Ekle</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>Paleti &amp;Dışa Aktar…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>Paleti İçe &amp;Aktar…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>Son Renkleri &amp;Temizle</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>Paletten &amp;Kaldır</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>Saklanan renkler okunamadı; eski dosya: %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>Renkler yalnızca bu oturum için saklanıyor: %1 konumuna yazılamıyor</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>Palet dolu: 10.000 renk içeriyor</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Paleti Dışa Aktar</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Paleti İçe Aktar</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP paleti</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS özel özellikleri</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Düz metin, her satırda bir renk</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 içe aktarılmadı: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>dosya 1 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>dosyada 10.000&apos;den fazla renk var</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>satır %1: GIMP paleti “GIMP Palette” ile başlar</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>satır %1: “%2” bir renk değil</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>satır %1: hiç kapatılmayan bir yorum</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>bayt %1: ASE dosyası “ASEF” ile başlar</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>bayt %1: sürüm %2; yalnızca sürüm 1 okunur</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>bayt %1: %2 blok dosyaya sığamaz</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>bayt %1: dosya bir bloğun içinde bitiyor</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>bayt %1: dosyanın geri kalanından uzun bir blok</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>bayt %1: bloğundan uzun bir renk girdisi</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>bayt %1: bir %2 rengi; yalnızca RGB renkleri okunur</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>bayt %1: bilinmeyen bir renk modeli</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>bayt %1: 0 ile 1 aralığı dışında bir RGB değeri</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>bayt %1: son bloktan sonra baytlar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>adı .gpl, .ase, .css veya .txt ile bitmiyor</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Referans %3 ile kontrast %2: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, büyük metin için AAA</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>yalnızca büyük metin için AA</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>AA&apos;yı karşılamıyor</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>%1×%1 ortalaması, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Kırmızı, yeşil ve maviyi 0 ile 255 arasında birer sayı olarak girin. Menüsü için koda sağ tıklayın veya uzun basın.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>Re&amp;ferans olarak ayarla</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>Referansı te&amp;mizle</translation>
    </message>
</context>
</TS>
