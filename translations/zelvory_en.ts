<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>SpotDifferenceRules</name>
    <message numerus="yes">
        <source>Осталось: %n отличий</source>
        <translation>
            <numerusform>%n difference left</numerusform>
            <numerusform>%n differences left</numerusform>
        </translation>
    </message>
</context>
</TS>
