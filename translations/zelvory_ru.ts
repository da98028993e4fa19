<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>ForestActivityScreen</name>
    <message numerus="yes">
        <source>Звуков в твоей мелодии: %n</source>
        <translation>
            <numerusform>Звуков в твоей мелодии: %n</numerusform>
            <numerusform>Звуков в твоей мелодии: %n</numerusform>
            <numerusform>Звуков в твоей мелодии: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ForestRunnerScreen</name>
    <message numerus="yes">
        <source>%n листочков</source>
        <translation>
            <numerusform>%n листочек</numerusform>
            <numerusform>%n листочка</numerusform>
            <numerusform>%n листочков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n семечек</source>
        <translation>
            <numerusform>%n семечко</numerusform>
            <numerusform>%n семечка</numerusform>
            <numerusform>%n семечек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagicCameraScreen</name>
    <message numerus="yes">
        <source>Найдено лиц: %n · маски следуют за вами</source>
        <translation>
            <numerusform>Найдено лиц: %n · маски следуют за вами</numerusform>
            <numerusform>Найдено лиц: %n · маски следуют за вами</numerusform>
            <numerusform>Найдено лиц: %n · маски следуют за вами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpotDifferenceRules</name>
    <message numerus="yes">
        <source>Осталось: %n отличий</source>
        <translation>
            <numerusform>Осталось: %n отличие</numerusform>
            <numerusform>Осталось: %n отличия</numerusform>
            <numerusform>Осталось: %n отличий</numerusform>
        </translation>
    </message>
</context>
</TS>
