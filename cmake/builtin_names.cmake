# The pictures built into the executable, generated with the data tree.
set(KZ_BUILTIN_NAMES
    Vlak.bmp Krizovatka.bmp Chodec.bmp Chodec4.bmp Semafor.bmp Oznaceni.bmp Znacka.bmp Auto.bmp Dvere.bmp Kolo.bmp
    Kampan.jpg Image3.bmp Image4.bmp Image5.jpg Image6.jpg Image7.jpg Image8.jpg Image9.jpg GlyphKonec.bmp
    GlyphMenu.bmp GlyphKurs.bmp GlyphMapa.bmp GlyphLevel1.bmp GlyphLevel2.bmp GlyphLevel3.bmp GlyphLevel4.bmp
    GlyphLevel5.bmp GlyphLevel6.bmp GlyphLevel7.bmp GlyphLevel8.bmp GlyphLevel9.bmp GlyphZpet.bmp LampaDvere.bmp
    LampaSemaforA.bmp LampaSemaforB.bmp LampaSemaforC.bmp GlyphLevel1Zamceno.bmp GlyphLevel2Zamceno.bmp
    GlyphLevel3Zamceno.bmp GlyphLevel4Zamceno.bmp GlyphLevel5Zamceno.bmp GlyphLevel6Zamceno.bmp GlyphLevel7Zamceno.bmp
    GlyphLevel8Zamceno.bmp GlyphLevel9Zamceno.bmp
    # the drive aids: the limit in force, the door zone, where the bus would stand, the stop line
    Limit30.bmp Limit50.bmp Limit80.bmp Limit100.bmp ZonaDveri.bmp StaniVZone.bmp StaniMimo.bmp StopCara.bmp)

