<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>ForestAdventureScreen</name>
    <message numerus="yes">
        <source>%n добрых дел</source>
        <translation>
            <numerusform>%n доброе дело</numerusform>
            <numerusform>%n добрых дела</numerusform>
            <numerusform>%n добрых дел</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ForestOptionsScreen</name>
    <message numerus="yes">
        <source>%n пар</source>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пары</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n деталей</source>
        <translation>
            <numerusform>%n деталь</numerusform>
            <numerusform>%n детали</numerusform>
            <numerusform>%n деталей</numerusform>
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
