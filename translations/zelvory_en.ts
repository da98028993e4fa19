<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>DiscoFloor</name>
    <message>
        <source>Лисёнок</source>
        <translation>Little Fox</translation>
    </message>
    <message>
        <source>Зайчик</source>
        <translation>Bunny</translation>
    </message>
    <message>
        <source>Белочка</source>
        <translation>Squirrel</translation>
    </message>
    <message>
        <source>Ёжик</source>
        <translation>Hedgehog</translation>
    </message>
    <message>
        <source>Совёнок</source>
        <translation>Little Owl</translation>
    </message>
    <message>
        <source>Нажми — %1 покажет движение!</source>
        <translation>Tap, and %1 will show you a dance move!</translation>
    </message>
</context>
<context>
    <name>DiscoScreen</name>
    <message>
        <source>ТАНЦПОЛ ТИНКУЛЕЙ</source>
        <translation>TINKULI DANCE FLOOR</translation>
    </message>
    <message>
        <source>Вернуться к играм</source>
        <translation>Back to the games</translation>
    </message>
    <message>
        <source>ЛЕСНАЯ ДИСКОТЕКА</source>
        <translation>FOREST DISCO</translation>
    </message>
    <message>
        <source>Выбирай песню и танцуй вместе с Тинкулями!</source>
        <translation>Pick a song and dance with the Tinkuli!</translation>
    </message>
    <message>
        <source>ВЫБЕРИ ПЕСНЮ</source>
        <translation>PICK A SONG</translation>
    </message>
    <message>
        <source>♫  ПЕСНИ НА КОЛОНКЕ</source>
        <translation>♫  SONGS ON A SPEAKER</translation>
    </message>
    <message>
        <source>Песни Тинкули можно включить
на умной колонке. Скажите:
Включи песни Тинкули.</source>
        <translation>Tinkuli songs can play
on a smart speaker. Say:
“Play Tinkuli songs.”</translation>
    </message>
    <message>
        <source>♫  ПЕСНИ</source>
        <translation>♫  SONGS</translation>
    </message>
    <message>
        <source>♫  ВКЛЮЧИТЬ</source>
        <translation>♫  TURN ON</translation>
    </message>
    <message>
        <source>Песни Тинкули можно включить на умной колонке. Скажите: Включи песни Тинкули.</source>
        <translation>Tinkuli songs can play on a smart speaker. Just say: Play Tinkuli songs.</translation>
    </message>
    <message>
        <source>Включи песенку, и зверята потанцуют.</source>
        <translation>Play a song, and the animals will dance.</translation>
    </message>
</context>
<context>
    <name>ForestActivityRules</name>
    <message>
        <source>ДО</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>МИ</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>СОЛЬ</source>
        <translation>SOL</translation>
    </message>
    <message>
        <source>ДО↑</source>
        <translation>DO↑</translation>
    </message>
</context>
<context>
    <name>ForestActivityScreen</name>
    <message>
        <source>🌱 Морковка</source>
        <translation>🌱 Carrot</translation>
    </message>
    <message>
        <source>✿ Цветок</source>
        <translation>✿ Flower</translation>
    </message>
    <message>
        <source>💧 Полить</source>
        <translation>💧 Water</translation>
    </message>
    <message>
        <source>☀ Солнышко</source>
        <translation>☀ Sunshine</translation>
    </message>
    <message>
        <source>🧺 Собрать</source>
        <translation>🧺 Pick</translation>
    </message>
    <message>
        <source>Сажаем морковку</source>
        <translation>Let&apos;s plant carrots</translation>
    </message>
    <message>
        <source>Сажаем цветы</source>
        <translation>Let&apos;s plant flowers</translation>
    </message>
    <message>
        <source>Поливаем грядку</source>
        <translation>Let&apos;s water the garden bed</translation>
    </message>
    <message>
        <source>Дарим грядке свет</source>
        <translation>Let&apos;s give the bed some sunshine</translation>
    </message>
    <message>
        <source>Собираем готовый урожай</source>
        <translation>Let&apos;s pick what has grown</translation>
    </message>
    <message>
        <source>‹ Уровни</source>
        <translation>‹ Levels</translation>
    </message>
    <message>
        <source>У тебя получилось!</source>
        <translation>You did it!</translation>
    </message>
    <message>
        <source>На поляну</source>
        <translation>To the meadow</translation>
    </message>
    <message>
        <source>Ещё задание</source>
        <translation>Next task</translation>
    </message>
    <message>
        <source>Мост готов</source>
        <translation>The bridge is ready</translation>
    </message>
    <message>
        <source>Домик готов</source>
        <translation>The little house is ready</translation>
    </message>
    <message>
        <source>Мелодия сыграна</source>
        <translation>You played the tune</translation>
    </message>
    <message>
        <source>Урожай собран</source>
        <translation>Everything is picked</translation>
    </message>
    <message>
        <source>Сравни длину доски и поверни её в нужную сторону.</source>
        <translation>Look how long the board is, and turn it the right way.</translation>
    </message>
    <message>
        <source>Возьми подходящую доску. Нажми на неё, чтобы повернуть, и перетащи на мост.</source>
        <translation>Pick the board that fits. Tap it to turn it, then drag it onto the bridge.</translation>
    </message>
    <message>
        <source>Возьми подходящую доску. Нажми на неё, чтобы повернуть, и перетащи на домик.</source>
        <translation>Pick the board that fits. Tap it to turn it, then drag it onto the little house.</translation>
    </message>
    <message>
        <source>МОСТ</source>
        <translation>BRIDGE</translation>
    </message>
    <message>
        <source>ДОМИК</source>
        <translation>LITTLE HOUSE</translation>
    </message>
    <message>
        <source>↻ Повернуть выбранную</source>
        <translation>↻ Turn the board</translation>
    </message>
    <message>
        <source>Сравни длину и направление доски с местом на мосту</source>
        <translation>Check the board&apos;s length and which way it points</translation>
    </message>
    <message>
        <source>Перенеси доску на светлое место моста</source>
        <translation>Put the board on a bright place on the bridge</translation>
    </message>
    <message>
        <source>Перенеси доску на светлое место домика</source>
        <translation>Put the board on a bright place on the little house</translation>
    </message>
    <message>
        <source>Попробуй другую длину или поверни доску</source>
        <translation>Try a board of another length, or turn it</translation>
    </message>
    <message>
        <source>Подходит! Доска на месте</source>
        <translation>It fits! The board is in place</translation>
    </message>
    <message>
        <source>Послушай мелодию и повтори по порядку</source>
        <translation>Listen to the tune, then play it back note by note</translation>
    </message>
    <message>
        <source>▶ Послушать</source>
        <translation>▶ Listen</translation>
    </message>
    <message>
        <source>Сочинить свою</source>
        <translation>Make my own</translation>
    </message>
    <message>
        <source>▶ Моя мелодия</source>
        <translation>▶ My tune</translation>
    </message>
    <message>
        <source>Очистить мелодию</source>
        <translation>Clear my tune</translation>
    </message>
    <message numerus="yes">
        <source>Звуков в твоей мелодии: %n</source>
        <translation>
            <numerusform>Your tune has %n note</numerusform>
            <numerusform>Your tune has %n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>Послушаем ещё раз. Начни с первого звука</source>
        <translation>Let&apos;s listen again. Start from the first note</translation>
    </message>
    <message>
        <source>Повторено: %1 / %2</source>
        <translation>Notes played: %1 / %2</translation>
    </message>
    <message>
        <source>Теперь твоя очередь</source>
        <translation>Now it is your turn</translation>
    </message>
    <message>
        <source>Сочиняй! Нажимай на зверят</source>
        <translation>Make up a tune! Tap the animals</translation>
    </message>
    <message>
        <source>Повтори услышанную мелодию</source>
        <translation>Play back the tune you heard</translation>
    </message>
    <message>
        <source>Выбирай звуки для своей мелодии</source>
        <translation>Choose the notes for your own tune</translation>
    </message>
    <message>
        <source>Посади семена, полей, согрей солнышком и собери урожай</source>
        <translation>Plant the seeds, water them, give them sunshine and pick what grows</translation>
    </message>
    <message>
        <source>Чередуй цветы и морковку на грядках</source>
        <translation>Flowers and carrots take turns along the beds</translation>
    </message>
    <message>
        <source>Сначала семена, потом вода, свет и урожай</source>
        <translation>Seeds first, then water, then sunshine, then picking</translation>
    </message>
    <message>
        <source>Растение радуется твоей заботе</source>
        <translation>The plant loves your care</translation>
    </message>
    <message>
        <source>Урожай готов! Выбери корзинку и собери</source>
        <translation>It&apos;s ready! Take the basket and pick it</translation>
    </message>
    <message>
        <source>Готово! Спасибо за помощь лесным друзьям.</source>
        <translation>All done! Thank you for helping your forest friends.</translation>
    </message>
</context>
<context>
    <name>ForestRunnerScreen</name>
    <message>
        <source>Листочки: %1     Семечки: %2 / 3
Лучший результат: %3 · %4/3 семечки
Прохождение сохранено в «Зельворах».</source>
        <translation>Leaves: %1     Seeds: %2 / 3
Best run: %3 · %4/3 seeds
Your run is saved in Zelvory.</translation>
    </message>
    <message numerus="yes">
        <source>%n листочков</source>
        <translation>
            <numerusform>%n leaf</numerusform>
            <numerusform>%n leaves</numerusform>
        </translation>
    </message>
    <message>
        <source>Ура, мы на поляне! Собрано %1 и %2.</source>
        <translation>Hooray, we made it to the meadow! We found %1 and %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n семечек</source>
        <translation>
            <numerusform>%n seed</numerusform>
            <numerusform>%n seeds</numerusform>
        </translation>
    </message>
    <message>
        <source>Осторожно, камень! Сверни в сторону.</source>
        <translation>Watch out, a rock! Move to the side.</translation>
    </message>
    <message>
        <source>Ой, вода! Перед ручьём надо прыгнуть.</source>
        <translation>Oops, water! Jump before the stream.</translation>
    </message>
    <message>
        <source>Ой, вода! Над озером беги по стволу, посередине.</source>
        <translation>Oops, water! Over the lake, run along the log in the middle.</translation>
    </message>
    <message>
        <source>Осторожно, корень! Пригнись или обеги его сбоку.</source>
        <translation>Watch out, a root! Duck, or run around it.</translation>
    </message>
    <message>
        <source>Ой, вода! Пруд обегаем по тропинке.</source>
        <translation>Oops, water! We run around the pond on the path.</translation>
    </message>
    <message>
        <source>Впереди камень! Сверни в сторону.</source>
        <translation>A rock ahead! Move to the side.</translation>
    </message>
    <message>
        <source>Впереди ручей! Нажми прыжок.</source>
        <translation>A stream ahead! Press jump.</translation>
    </message>
    <message>
        <source>Впереди озеро! Беги по стволу, посередине.</source>
        <translation>A lake ahead! Run along the log in the middle.</translation>
    </message>
    <message>
        <source>Впереди низкий корень! Пригнись.</source>
        <translation>A low root ahead! Duck.</translation>
    </message>
    <message>
        <source>У воды лучше прыгнуть, а над озером — держаться ствола.</source>
        <translation>Jump over the stream, and stay on the log over the lake.</translation>
    </message>
    <message>
        <source>На тропе камень. Перестройся или перепрыгни его.</source>
        <translation>A rock is on the path. Change lanes or jump over it.</translation>
    </message>
    <message>
        <source>Под низким корнем можно пригнуться или обежать сбоку.</source>
        <translation>Duck under the low root, or run around it.</translation>
    </message>
    <message>
        <source>К листочкам — стрелками или свайпом</source>
        <translation>Get the leaves: use the arrows or swipe</translation>
    </message>
    <message>
        <source>Перестраивайся к листочкам: ← → или A D</source>
        <translation>Move to the leaves: ← → or A D</translation>
    </message>
    <message>
        <source>Впереди камень — обойди или перепрыгни</source>
        <translation>A rock ahead: go around it or jump</translation>
    </message>
    <message>
        <source>Через ручей — прыжок перед водой!</source>
        <translation>Over the stream: jump before the water!</translation>
    </message>
    <message>
        <source>Озеро впереди — займи среднюю дорожку</source>
        <translation>A lake ahead: take the middle lane</translation>
    </message>
    <message>
        <source>По стволу · лисёнок держит равновесие</source>
        <translation>Along the log · the little fox keeps balance</translation>
    </message>
    <message>
        <source>Низкий корень — ↓ или обойди сбоку</source>
        <translation>A low root: ↓ or go around it</translation>
    </message>
    <message>
        <source>Поляна уже рядом!</source>
        <translation>The meadow is close!</translation>
    </message>
    <message>
        <source>Собирай листочки и золотые семечки</source>
        <translation>Collect leaves and golden seeds</translation>
    </message>
</context>
<context>
    <name>GameInfo</name>
    <message>
        <source>Дискотека</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Танцуй со зверятами под весёлые песни</source>
        <translation>Dance with the animals to happy songs</translation>
    </message>
    <message>
        <source>Сад зайчика</source>
        <translation>Bunny&apos;s Garden</translation>
    </message>
    <message>
        <source>Посади, полей и собери урожай</source>
        <translation>Plant, water and pick what grows</translation>
    </message>
    <message>
        <source>Лесной оркестр</source>
        <translation>Forest Orchestra</translation>
    </message>
    <message>
        <source>Повтори мелодию и сочини свою</source>
        <translation>Play back a tune and make your own</translation>
    </message>
    <message>
        <source>Мастерская бобра</source>
        <translation>Beaver&apos;s Workshop</translation>
    </message>
    <message>
        <source>Выбирай, поворачивай и соединяй доски</source>
        <translation>Choose, turn and fit the boards</translation>
    </message>
    <message>
        <source>Волшебная камера</source>
        <translation>Magic Camera</translation>
    </message>
    <message>
        <source>Примеряй маски добавляй эффекты и делай снимки</source>
        <translation>Try on masks, add effects and take photos</translation>
    </message>
    <message>
        <source>Лесная тропа</source>
        <translation>Forest Trail</translation>
    </message>
    <message>
        <source>Беги с лисёнком, прыгай через ручей и собирай листочки</source>
        <translation>Run with the little fox, jump the stream and collect leaves</translation>
    </message>
</context>
<context>
    <name>MagicCameraEffects</name>
    <message>
        <source>Без эффекта</source>
        <translation>No effect</translation>
    </message>
    <message>
        <source>💧 Слёзы</source>
        <translation>💧 Tears</translation>
    </message>
    <message>
        <source>🌈 Радуга</source>
        <translation>🌈 Rainbow</translation>
    </message>
    <message>
        <source>💗 Сердечки</source>
        <translation>💗 Hearts</translation>
    </message>
    <message>
        <source>✨ Искры</source>
        <translation>✨ Sparkles</translation>
    </message>
    <message>
        <source>🎉 Конфетти</source>
        <translation>🎉 Confetti</translation>
    </message>
    <message>
        <source>🫧 Пузыри</source>
        <translation>🫧 Bubbles</translation>
    </message>
</context>
<context>
    <name>MagicCameraMasks</name>
    <message>
        <source>Без маски</source>
        <translation>No mask</translation>
    </message>
    <message>
        <source>🐱 Ушки</source>
        <translation>🐱 Ears</translation>
    </message>
    <message>
        <source>🐰 Зайка</source>
        <translation>🐰 Bunny</translation>
    </message>
    <message>
        <source>🌈 Очки</source>
        <translation>🌈 Glasses</translation>
    </message>
    <message>
        <source>👑 Корона</source>
        <translation>👑 Crown</translation>
    </message>
    <message>
        <source>🌸 Цветы</source>
        <translation>🌸 Flowers</translation>
    </message>
    <message>
        <source>🪄 Волшебник</source>
        <translation>🪄 Wizard</translation>
    </message>
    <message>
        <source>🏴‍☠️ Пират</source>
        <translation>🏴‍☠️ Pirate</translation>
    </message>
    <message>
        <source>🔴 Носик</source>
        <translation>🔴 Nose</translation>
    </message>
    <message>
        <source>🥸 Усы</source>
        <translation>🥸 Moustache</translation>
    </message>
    <message>
        <source>🦸 Герой</source>
        <translation>🦸 Hero</translation>
    </message>
    <message>
        <source>😇 Нимб</source>
        <translation>😇 Halo</translation>
    </message>
    <message>
        <source>😈 Рожки</source>
        <translation>😈 Horns</translation>
    </message>
</context>
<context>
    <name>MagicCameraMechanics</name>
    <message>
        <source>Задание</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Моя рамка</source>
        <translation>My frame</translation>
    </message>
    <message>
        <source>Помаши зайчику и сделай снимок</source>
        <translation>Wave to the bunny and take a photo</translation>
    </message>
    <message>
        <source>Сделайте смешное фото вдвоём</source>
        <translation>Take a funny photo together</translation>
    </message>
    <message>
        <source>Покажи самую весёлую улыбку</source>
        <translation>Show your happiest smile</translation>
    </message>
</context>
<context>
    <name>MagicCameraScreen</name>
    <message>
        <source>Подготовка камеры…</source>
        <translation>Preparing the camera…</translation>
    </message>
    <message>
        <source>📷  Снимков: %1</source>
        <translation>📷  Photos: %1</translation>
    </message>
    <message>
        <source>Камера выключена</source>
        <translation>Camera is off</translation>
    </message>
    <message>
        <source>‹  Назад</source>
        <translation>‹  Back</translation>
    </message>
    <message>
        <source>Волшебная камера</source>
        <translation>Magic Camera</translation>
    </message>
    <message>
        <source>📷  Включить камеру</source>
        <translation>📷  Turn on camera</translation>
    </message>
    <message>
        <source>Можно вдвоём · маски обрабатываются только на устройстве</source>
        <translation>Two people can play · masks are processed only on this device</translation>
    </message>
    <message>
        <source>Маски</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Эффекты</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>📸 Снимок</source>
        <translation>📸 Photo</translation>
    </message>
    <message>
        <source>Запрашиваю доступ к камере…</source>
        <translation>Requesting camera access…</translation>
    </message>
    <message>
        <source>Ищу доступную камеру…</source>
        <translation>Looking for a camera…</translation>
    </message>
    <message>
        <source>Камера не найдена. Проверь разрешение в настройках</source>
        <translation>Camera not found. Check permission in device settings</translation>
    </message>
    <message>
        <source>У камеры нет подходящего режима</source>
        <translation>The camera has no compatible mode</translation>
    </message>
    <message>
        <source>Не удалось подготовить камеру</source>
        <translation>Could not prepare the camera</translation>
    </message>
    <message>
        <source>Запускаю камеру…</source>
        <translation>Starting the camera…</translation>
    </message>
    <message>
        <source>Касайся экрана, если маску нужно передвинуть</source>
        <translation>Touch the screen if the mask needs to be moved</translation>
    </message>
    <message>
        <source>Камера работает только на этом устройстве</source>
        <translation>The camera works only on this device</translation>
    </message>
    <message>
        <source>Коснись лица на экране, чтобы передвинуть маску</source>
        <translation>Touch your face on the screen to move the mask</translation>
    </message>
    <message numerus="yes">
        <source>Найдено лиц: %n · маски следуют за вами</source>
        <translation>
            <numerusform>%n face found · the mask follows you</numerusform>
            <numerusform>%n faces found · the masks follow you</numerusform>
        </translation>
    </message>
    <message>
        <source>Сначала включи камеру</source>
        <translation>Turn on the camera first</translation>
    </message>
    <message>
        <source>Сначала нажми Включить камеру.</source>
        <translation>First press Turn on camera.</translation>
    </message>
    <message>
        <source>Снимок сохранён в папку «Изображения» ✨</source>
        <translation>Photo saved to Pictures ✨</translation>
    </message>
    <message>
        <source>Снимок готов и сохранён!</source>
        <translation>Your photo is ready and saved!</translation>
    </message>
    <message>
        <source>Не удалось сохранить снимок</source>
        <translation>Could not save the photo</translation>
    </message>
    <message>
        <source>Не получилось сохранить снимок. Позови взрослого.</source>
        <translation>The photo could not be saved. Ask a grown-up for help.</translation>
    </message>
    <message>
        <source>Не получилось включить камеру. Позови взрослого, он поможет.</source>
        <translation>The camera did not turn on. Ask a grown-up to help.</translation>
    </message>
    <message>
        <source>Камера не отвечает… Проверьте, что она подключена и не занята, и включите снова.</source>
        <translation>The camera is not responding… Check that it is connected and free, and turn it on again.</translation>
    </message>
</context>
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
<context>
    <name>TinkuliRunnerHud</name>
    <message>
        <source>ЛЕСНАЯ ТРОПА</source>
        <translation>FOREST TRAIL</translation>
    </message>
    <message>
        <source>Прыжок  ↑</source>
        <translation>Jump  ↑</translation>
    </message>
    <message>
        <source>Пригнуться  ↓</source>
        <translation>Duck  ↓</translation>
    </message>
    <message>
        <source>Свайп влево/вправо — дорожки   ·   вверх — прыжок   ·   вниз — пригнуться</source>
        <translation>Swipe left/right: lanes   ·   up: jump   ·   down: duck</translation>
    </message>
    <message>
        <source>← → / A D — дорожки     Пробел — прыжок     ↓ / S — пригнуться     Esc — пауза</source>
        <translation>← → / A D: lanes     Space: jump     ↓ / S: duck     Esc: pause</translation>
    </message>
    <message>
        <source>ТИНКУЛИ · ЗЕЛЬВОРЫ</source>
        <translation>TINKULI · ZELVORY</translation>
    </message>
    <message>
        <source>Лесная тропа</source>
        <translation>Forest Trail</translation>
    </message>
    <message>
        <source>Побежали!</source>
        <translation>Let&apos;s run!</translation>
    </message>
    <message>
        <source>На поляну</source>
        <translation>To the meadow</translation>
    </message>
    <message>
        <source>%1 / 200 м</source>
        <translation>%1 / 200 m</translation>
    </message>
    <message>
        <source>Листочки  %1</source>
        <translation>Leaves  %1</translation>
    </message>
    <message>
        <source>Семечки  %1 / 3</source>
        <translation>Seeds  %1 / 3</translation>
    </message>
    <message>
        <source>Передохнём?</source>
        <translation>Take a rest?</translation>
    </message>
    <message>
        <source>Лисёнок подождёт.
Продолжим с того же места.</source>
        <translation>The little fox will wait.
We&apos;ll go on from the same spot.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Keep going</translation>
    </message>
    <message>
        <source>Попробуем ещё</source>
        <translation>Let&apos;s try again</translation>
    </message>
    <message>
        <source>%1
Листочки сохранились до конца забега.</source>
        <translation>%1
You keep your leaves until the end of the run.</translation>
    </message>
    <message>
        <source>С ближайшей тропинки</source>
        <translation>From the nearest path</translation>
    </message>
    <message>
        <source>Мы на поляне!</source>
        <translation>We made it to the meadow!</translation>
    </message>
    <message>
        <source>Листочки: %1     Семечки: %2 / 3
Отличная прогулка!</source>
        <translation>Leaves: %1     Seeds: %2 / 3
What a great run!</translation>
    </message>
    <message>
        <source>Пробежать ещё раз</source>
        <translation>Run again</translation>
    </message>
    <message>
        <source>Короткое приключение с лисёнком:
повороты, ручей и ствол над озером.
Собери три золотые семечки!</source>
        <translation>A little adventure with the fox:
bends, a stream and a log over the lake.
Find three golden seeds!</translation>
    </message>
    <message>
        <source>Побежали!  ·  Пробел</source>
        <translation>Let&apos;s run!  ·  Space</translation>
    </message>
    <message>
        <source>Все мини-игры</source>
        <translation>All the games</translation>
    </message>
</context>
<context>
    <name>TinkuliRunnerRoute</name>
    <message>
        <source>Солнечная опушка</source>
        <translation>Sunny Clearing</translation>
    </message>
    <message>
        <source>Через ручей</source>
        <translation>Over the Stream</translation>
    </message>
    <message>
        <source>Берёзовый поворот</source>
        <translation>Birch Bend</translation>
    </message>
    <message>
        <source>По стволу над озером</source>
        <translation>Along the Log over the Lake</translation>
    </message>
    <message>
        <source>Под корнями</source>
        <translation>Under the Roots</translation>
    </message>
    <message>
        <source>Домой, на поляну</source>
        <translation>Home to the Meadow</translation>
    </message>
</context>
</TS>
