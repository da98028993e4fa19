<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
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
